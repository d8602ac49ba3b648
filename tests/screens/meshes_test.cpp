// The meshes built in code: the sprite quad, the two-colour bar in both directions with its
// clamp and rebuild after a change, the plane, one of a kind per object, the lives display and
// the vertical gradient.
#include <gtest/gtest.h>

#include <string>

#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/clock.h"
#include "engine/render/renderable.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/gradient.h"
#include "screens/health_bar.h"
#include "screens/linear_fill_mesh.h"
#include "screens/plane.h"
#include "screens/simple_sprite.h"

namespace {

// The two colours differ in alpha as well as in hue, so a vertex that loses its alpha fails the
// comparison too.
const engine::Color kActive{1, 0, 0, 1};
const engine::Color kInactive{0, 0, 1, 0.5f};

class Meshes : public testing::Test {
 protected:
  // Adds the renderer before the mesh component, because the component hands its mesh to the
  // renderer on the same object.
  template <class T>
  T& Make() {
    engine::Object& o = host.world().CreateObject("Mesh");
    o.AddComponent<engine::MeshRenderer>();
    return o.AddComponent<T>();
  }
  engine::TestHost host;
};

}  // namespace

// The rectangle's width and height serve as the quad's size and its position only as texture
// coordinates. With size 0.5 by 0.25 around (1, 2), x runs from 0.75 to 1.25 and y from 1.875 to
// 2.125, while u runs from 0.25 to 0.75 and v from 0.5 to 0.75.
TEST_F(Meshes, SimpleSpriteIsAsLargeAsItsTextureRectangleAroundTheOffset) {
  auto& sprite = Make<SimpleSprite>();
  sprite.textureRect = {0.25f, 0.5f, 0.5f, 0.25f};
  sprite.offset = {1, 2};
  host.RunFrames(1);
  const engine::Mesh& m = *sprite.mesh();
  EXPECT_EQ(sprite.mesh(), sprite.object().GetComponent<engine::MeshRenderer>()->mesh);
  const engine::Vec3 corners[] = {
      {0.75f, 2.125f, 0}, {1.25f, 2.125f, 0}, {0.75f, 1.875f, 0}, {1.25f, 1.875f, 0}};
  const engine::Vec2 uv[] = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(corners[i], m.vertices[i]) << i;
    EXPECT_EQ(uv[i], m.uv[i]) << i;
  }
  // Vertices go top left, top right, bottom left, bottom right; both triangles wind clockwise with
  // y up.
  EXPECT_EQ((std::vector<int>{2, 0, 1, 1, 3, 2}), m.triangles);
}

struct BarCase {
  const char* name;
  LinearFillMesh::TYPE type;
  float fill;
  float kept;            // the fill after the clamp
  engine::Vec3 split;    // vertex 1
  engine::Vec2 splitUv;  // its texture coordinate
};

class Bar : public Meshes, public testing::WithParamInterface<BarCase> {};

TEST_P(Bar, SplitsTheSquareAtTheFill) {
  const BarCase& c = GetParam();
  auto& bar = Make<LinearFillMesh>();
  bar.type = c.type;
  bar.fill = c.fill;
  bar.activeColor = kActive;
  bar.inactiveColor = kInactive;
  // A texture rectangle of size 2 keeps texture coordinates apart from the fill: 0.25 gives u =
  // 0.5, and 0.75 upwards gives v = 1.5.
  bar.textureRect = {0, 0, 2, 2};
  host.RunFrames(1);
  // The clamp is written back to the public field, so a fill of 1.7 reads as 1 after the frame.
  EXPECT_FLOAT_EQ(c.kept, bar.fill);
  const engine::Mesh& m = *bar.mesh();
  ASSERT_EQ(8u, m.vertices.size());
  EXPECT_EQ(c.split, m.vertices[1]);
  // Vertices 1 and 2 share one place because a vertex holds a single colour; the doubled edge
  // keeps the colour change sharp instead of blended.
  EXPECT_EQ(c.split, m.vertices[2]);
  EXPECT_EQ(c.splitUv, m.uv[1]);
  // The first six indices draw the active part and the last six the inactive one. The list stays
  // the same at every fill, even when one part has no width.
  EXPECT_EQ((std::vector<int>{0, 1, 4, 4, 1, 5, 2, 3, 6, 6, 3, 7}), m.triangles);
  for (int i : {0, 1, 4, 5}) EXPECT_EQ(kActive, m.colors[i]) << i;
  for (int i : {2, 3, 6, 7}) EXPECT_EQ(kInactive, m.colors[i]) << i;
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fills, Bar,
    testing::Values(
        BarCase{"empty", LinearFillMesh::TYPE::HORIZONTAL, 0, 0, {-0.5f, 0.5f, 0}, {0, 2}},
        BarCase{"quarter",
                LinearFillMesh::TYPE::HORIZONTAL,
                0.25f,
                0.25f,
                {-0.25f, 0.5f, 0},
                {0.5f, 2}},
        BarCase{"over_full", LinearFillMesh::TYPE::HORIZONTAL, 1.7f, 1, {0.5f, 0.5f, 0}, {2, 2}},
        BarCase{"below_empty", LinearFillMesh::TYPE::VERTICAL, -0.2f, 0, {-0.5f, -0.5f, 0}, {0, 0}},
        BarCase{"vertical_three_quarters",
                LinearFillMesh::TYPE::VERTICAL,
                0.75f,
                0.75f,
                {-0.5f, 0.25f, 0},
                {0, 1.5f}}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(Meshes, ABarRebuildsAfterAFrameInWhichAColourChanged) {
  auto& bar = Make<LinearFillMesh>();
  host.RunFrames(1);
  bar.inactiveColor = kInactive;
  // Setting the field alone does not touch the mesh; the new colour arrives with the next frame's
  // rebuild.
  EXPECT_NE(kInactive, bar.mesh()->colors[3]);
  host.RunFrames(1);
  EXPECT_EQ(kInactive, bar.mesh()->colors[3]);
  // Deactivation drops the mesh; the next activation makes a new one.
  bar.object().SetActive(false);
  EXPECT_EQ(nullptr, bar.mesh());
  bar.object().SetActive(true);
  // No frame runs in between: activation itself has to make the mesh.
  EXPECT_NE(nullptr, bar.mesh());
}

TEST_F(Meshes, ASecondOfAKindOnAnObjectRemovesItself) {
  engine::Object& o = host.world().CreateObject("Twice");
  o.AddComponent<engine::MeshRenderer>();
  o.AddComponent<LinearFillMesh>();
  o.AddComponent<LinearFillMesh>();
  o.AddComponent<SimpleSprite>();
  o.AddComponent<SimpleSprite>();
  host.RunFrames(1);
  // Uniqueness counts per kind, so one bar and one sprite may stay together on the object.
  EXPECT_EQ(1u, o.GetComponents<LinearFillMesh>().size());
  EXPECT_EQ(1u, o.GetComponents<SimpleSprite>().size());
}

TEST_F(Meshes, PlaneIsBuiltOnceFromItsTwoRectangles) {
  engine::Object& o = host.world().CreateObject("Plane");
  o.AddComponent<engine::MeshRenderer>();
  auto& plane = o.AddComponent<Plane>();
  plane.meshRect = {-1, -2, 2, 4};
  plane.uvRect = {0, 0.5f, 1, 0.5f};
  // OnCreate reads both rectangles, so they are set before this call.
  plane.OnCreate();
  const engine::Mesh& m = *o.GetComponent<engine::MeshRenderer>()->mesh;
  EXPECT_EQ(engine::Vec3(-1, -2, 0), m.vertices[0]);
  // A rectangle is x, y, width, height: -1 + 2 and -2 + 4 give the far corner (1, 2). Vertices run
  // lower left, lower right, upper right, upper left.
  EXPECT_EQ(engine::Vec3(1, 2, 0), m.vertices[2]);
  EXPECT_EQ(engine::Vec2(1, 0.5f), m.uv[1]);
  EXPECT_EQ(engine::Vec2(0, 1), m.uv[3]);
  EXPECT_EQ((std::vector<int>{0, 3, 2, 2, 1, 0}), m.triangles);
}

TEST_F(Meshes, HealthBarShowsTheHeartsAndTheTimeToTheNextLife) {
  engine::Object& root = host.world().CreateObject("Lives");
  auto& bar = root.AddComponent<HealthBar>();
  for (int i = 0; i < 5; ++i)
    bar.hearts.push_back(&host.world().CreateObject("Heart", &root).AddComponent<engine::Image>());
  bar.timer = &host.world().CreateObject("Timer", &root).AddComponent<engine::Text>();
  engine::Object& clock = host.world().CreateObject("Clock", &root);
  engine::Object& none = host.world().CreateObject("None", &root);
  bar.showTimers = {&clock};
  bar.noLifes = {&none};
  // With every life there, the timer text is a fixed word and the objects tied to waiting or to
  // having no lives are hidden.
  host.RunFrames(1);
  EXPECT_EQ("MAX", bar.timer->text);
  EXPECT_FALSE(clock.activeSelf());
  EXPECT_FALSE(none.activeSelf());

  Upgrade::SpendLife();
  Upgrade::SpendLife();
  host.RunFrames(1);
  EXPECT_EQ(3, Upgrade::GetLifes());
  // The expected text comes from the same countdown the bar reads, so the test does not depend on
  // how long a life takes to return.
  EXPECT_EQ(HealthBar::TimerText(Upgrade::GetNextSeconds()), bar.timer->text);
  EXPECT_TRUE(clock.activeSelf());
  const engine::Color red{1, 59 / 255.0f, 59 / 255.0f, 1};
  // Hearts fill from the front: with 3 lives, hearts 0 to 2 are red and 3 and 4 are not.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(i < 3, bar.hearts[i]->color == red) << i;
  // The text is one second ahead of the count: 125 s is 2 min 5 s and reads 02:06.
  EXPECT_EQ("02:06", HealthBar::TimerText(125));
}

TEST_F(Meshes, GradientRunsFromTheBottomColourToTheTopColour) {
  engine::Object& o = host.world().CreateObject("Sky");
  auto& gradient = o.AddComponent<Gradient>();
  gradient.bottomColor = {0, 100, 200, 255};
  gradient.topColor = {255, 201, 0, 255};
  engine::Mesh mesh;
  // The highest vertex is in the middle of the list, so the height range must be taken over all
  // the vertices. Height 20 between 10 and 30 gives the fraction 0.5.
  mesh.vertices = {{0, 10, 0}, {0, 30, 0}, {0, 20, 0}};
  gradient.ModifyMesh(mesh);
  EXPECT_EQ(engine::Color(0, 100 / 255.0f, 200 / 255.0f, 1), mesh.colors[0]);
  EXPECT_EQ(engine::Color(1, 201 / 255.0f, 0, 1), mesh.colors[1]);
  // Half way, each channel truncated: 127, 150, 100.
  EXPECT_EQ(engine::Color(127 / 255.0f, 150 / 255.0f, 100 / 255.0f, 1), mesh.colors[2]);
  // All at one height: the bottom colour everywhere.
  mesh.vertices = {{0, 5, 0}, {1, 5, 0}};
  // With no height difference the fraction would be 0 / 0, so this case needs its own answer.
  gradient.ModifyMesh(mesh);
  EXPECT_EQ(mesh.colors[0], mesh.colors[1]);
  EXPECT_EQ(engine::Color(0, 100 / 255.0f, 200 / 255.0f, 1), mesh.colors[1]);
}
