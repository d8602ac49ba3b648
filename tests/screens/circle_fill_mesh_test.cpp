// The radial fill: where the fill point lies, which corners are filled, which triangles carry
// the active centre, the clamp of `fill`, rebuilds only after a change, and one per object.
#include "screens/circle_fill_mesh.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/render/renderable.h"

namespace {

const engine::Color kActive{1, 0, 0, 1};
const engine::Color kInactive{0, 0, 1, 0.5f};

struct FillCase {
  float fill;
  engine::Vec2 point;  // the fill point on the square's edge
  int corners;         // corners passed
};

void PrintTo(const FillCase& c, std::ostream* out) {
  *out << "fill " << c.fill;
}

class CircleFill : public testing::TestWithParam<FillCase> {
 protected:
  CircleFillMesh& Make(float fill) {
    engine::Object& o = host.world().CreateObject("Reload");
    o.AddComponent<engine::MeshRenderer>();
    auto& circle = o.AddComponent<CircleFillMesh>();
    circle.fill = fill;
    circle.activeColor = kActive;
    circle.inactiveColor = kInactive;
    host.RunFrames(1);  // the first build, then the late step applies the values
    return circle;
  }
  engine::TestHost host;
};

}  // namespace

TEST_P(CircleFill, BuildsTheSweepFromTheTop) {
  const FillCase& c = GetParam();
  CircleFillMesh& circle = Make(c.fill);
  const engine::Mesh& mesh = *circle.mesh();
  ASSERT_EQ(10u, mesh.vertices.size());
  ASSERT_EQ(21u, mesh.triangles.size());
  EXPECT_EQ(circle.mesh(), circle.object().GetComponent<engine::MeshRenderer>()->mesh);

  EXPECT_NEAR(c.point.x, mesh.vertices[8].x, 1e-5f);
  EXPECT_NEAR(c.point.y, mesh.vertices[8].y, 1e-5f);
  EXPECT_NEAR(c.point.x + 0.5f, mesh.uv[8].x, 1e-5f);
  for (int corner = 1; corner <= 4; ++corner)
    EXPECT_EQ(corner <= c.corners ? kActive : kInactive, mesh.colors[2 + corner]) << corner;

  // Triangles up to the fill point's use the active centre (1), the rest the inactive (0);
  // the one right after joins the two fill points and has no area.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(i <= c.corners ? 1 : 0, mesh.triangles[i * 3]) << i;
  EXPECT_EQ(8, mesh.triangles[c.corners * 3 + 1]);
  EXPECT_EQ(c.corners + 2, mesh.triangles[c.corners * 3 + 2]);
  if (c.corners < 6) {
    EXPECT_EQ(9, mesh.triangles[(c.corners + 1) * 3 + 1]);
    EXPECT_EQ(8, mesh.triangles[(c.corners + 1) * 3 + 2]);
  }
}

INSTANTIATE_TEST_SUITE_P(Fills, CircleFill,
                         testing::Values(FillCase{0, {0, 0.5f}, 0},
                                         FillCase{0.125f, {-0.5f, 0.5f}, 0},
                                         FillCase{0.25f, {-0.5f, 0}, 1},
                                         FillCase{0.5f, {0, -0.5f}, 2},
                                         FillCase{0.75f, {0.5f, 0}, 3}, FillCase{1, {0, 0.5f}, 4}));

TEST(CircleFillMeshTest, ClampsTheFillAndRebuildsOnlyAfterAChange) {
  engine::TestHost host;
  engine::Object& o = host.world().CreateObject("Reload");
  auto& circle = o.AddComponent<CircleFillMesh>();
  host.RunFrames(1);
  const auto mesh = circle.mesh();
  ASSERT_TRUE(mesh);

  circle.fill = 1.7f;
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(1, circle.fill);
  EXPECT_EQ(1, mesh->triangles[4 * 3]);  // every corner filled: triangle 4 is active
  circle.fill = -0.2f;
  host.RunFrames(1);
  EXPECT_FLOAT_EQ(0, circle.fill);
  EXPECT_EQ(0, mesh->triangles[3]);  // only triangle 0 is active

  // A change of the inactive colour alone rebuilds the colours.
  circle.inactiveColor = kInactive;
  host.RunFrames(1);
  EXPECT_EQ(kInactive, mesh->colors[0]);
  EXPECT_EQ(mesh, circle.mesh());  // rewritten in place

  // Deactivated: the mesh goes; activated again: a new one.
  o.SetActive(false);
  EXPECT_FALSE(circle.mesh());
  o.SetActive(true);
  ASSERT_TRUE(circle.mesh());
  EXPECT_NE(mesh, circle.mesh());
}

TEST(CircleFillMeshTest, ASecondOneOnTheSameObjectRemovesItself) {
  engine::TestHost host;
  engine::Object& o = host.world().CreateObject("Reload");
  auto& first = o.AddComponent<CircleFillMesh>();
  o.AddComponent<CircleFillMesh>();
  host.RunFrames(1);
  const auto all = o.GetComponents<CircleFillMesh>();
  ASSERT_EQ(1u, all.size());
  EXPECT_EQ(&first, all.front());
  EXPECT_TRUE(first.mesh());
}
