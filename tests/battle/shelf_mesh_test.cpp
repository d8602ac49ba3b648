// A shelf's surface and collisions, and the mesh of its visible strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/const.h"
#include "battle/node.h"
#include "battle/shelf.h"
#include "battle/shelf_mesh.h"

using engine::Vec2;

namespace {

class ShelfSurface : public testing::Test {
 protected:
  void SetUp() override {
    CONST::CELL_SIZE = {1, 0.5f};
    Shelf::Clear();
    Node::Clear();
  }
};

// Hands out the given draws in turn, then repeats the last.
ShelfMesh::Draw Draws(std::vector<float> values) {
  return
      [values, i = std::size_t{0}]() mutable { return values[std::min(i++, values.size() - 1)]; };
}

}  // namespace

TEST_F(ShelfSurface, LiesOnTheFloorOfItsRowAcrossItsCells) {
  auto shelf = Shelf::Create(4, 3, 5);
  EXPECT_EQ("Shelf(x = 4, y = 3, width = 5)", shelf->ToString());
  EXPECT_EQ(Vec2(-2, 0), shelf->_collider.start());  // left edge of column 4, floor of row 3
  EXPECT_EQ(Vec2(3, 0), shelf->_collider.end());     // right edge of column 8
  ASSERT_EQ(5u, Node::all.size());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(4 + i, Node::all[i]->x);
    EXPECT_EQ(3, Node::all[i]->y);
    EXPECT_EQ(shelf, Node::all[i]->shelf);
    EXPECT_FALSE(Node::all[i]->isBusy);
  }
  EXPECT_EQ("Node(x = 4, y = 3)", Node::all[0]->ToString());
}

TEST_F(ShelfSurface, AShelfOfWidthZeroHasNoNodesAndNoLength) {
  auto shelf = Shelf::Create(6, 2, 0);
  EXPECT_TRUE(Node::all.empty());
  EXPECT_EQ(shelf->_collider.start(), shelf->_collider.end());
  EXPECT_TRUE(ShelfMesh::Build(0).vertices.empty());
  EXPECT_FALSE(shelf->IsCollision(Orvex::Circle(shelf->_collider.start(), 1)).isExist);
  EXPECT_FALSE(shelf->IsCollision(Orvex::Segment({0, -5}, {0, 5})).isExist);
}

TEST_F(ShelfSurface, IsSolidFromAboveOnly) {
  auto shelf = Shelf::Create(4, 3, 5);  // surface y = 0 from x = -2 to 3
  struct Case {
    Vec2 centre;
    bool contact;
  } cases[] = {
      {{0, 0.3f}, true},     // above, within reach
      {{0, 0}, true},        // exactly at the surface height is tested
      {{0, -0.01f}, false},  // a little below is not
      {{0, 0.6f}, false},    // above, out of reach
      {{3.3f, 0.1f}, true},  // beyond the right end, near it
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.contact, shelf->IsCollision(Orvex::Circle(c.centre, 0.5f)).isExist)
        << c.centre.x << ", " << c.centre.y;
  // A segment through the surface meets it on the segment.
  const auto hit = shelf->IsCollision(Orvex::Segment({0, -1}, {0, 1}));
  ASSERT_TRUE(hit.isExist);
  EXPECT_NEAR(0, hit.position().y, 1e-6f);
}

TEST(ShelfMesh, TwoQuadsPerCellWithOverhangingCaps) {
  const engine::Mesh mesh = ShelfMesh::Build(3);
  EXPECT_EQ(24u, mesh.vertices.size());
  EXPECT_EQ(24u, mesh.uv.size());
  EXPECT_EQ(36u, mesh.triangles.size());
  EXPECT_FLOAT_EQ(-0.5f - 0.2f / 6, mesh.vertices[0].x);
  EXPECT_FLOAT_EQ(0.5f + 0.2f / 6, mesh.vertices[23].x);
  // Quads join edge to edge; the first quad's corners go up the left side, then down the right.
  EXPECT_FLOAT_EQ(1.0f / 6 - 0.5f, mesh.vertices[2].x);
  EXPECT_FLOAT_EQ(mesh.vertices[2].x, mesh.vertices[4].x);
  EXPECT_EQ(engine::Vec3(mesh.vertices[0].x, 1, 0), mesh.vertices[1]);
  EXPECT_EQ((std::vector<int>{0, 1, 2, 2, 3, 0}),
            std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 6));
  // A one-cell shelf has just its two caps.
  EXPECT_EQ(8u, ShelfMesh::Build(1).vertices.size());
}

TEST(ShelfMesh, DrawsPickTheTilesOfTheAtlas) {
  struct Case {
    std::vector<float> draws;  // first cap, two middles (tile, mirror each), last cap
    float u[3][2];             // first cap, first middle, last cap: u left and right
    float v[3][2];             // the same quads: v bottom and top
  } cases[] = {
      {{0.9f, 0.1f, 0.9f, 0.1f, 0.9f, 0.9f},
       {{0, 0.375f}, {0.375f, 0.6875f}, {0.625f, 1}},
       {{0.5f, 1}, {0.5f, 1}, {0, 0.5f}}},
      // Low draws: mirrored caps, the other cap tiles.
      {{0.2f, 0.6f, 0.5f, 0.6f, 0.5f, 0.2f},
       {{1, 0.625f}, {0.3125f, 0}, {0.375f, 0}},
       {{0, 0.5f}, {0, 0.5f}, {0.5f, 1}}},
      // A draw of exactly 1 picks the last middle tile, not one past it.
      {{1, 1, 1, 1, 1, 1},
       {{0, 0.375f}, {0.3125f, 0.625f}, {0.625f, 1}},
       {{0.5f, 1}, {0, 0.5f}, {0, 0.5f}}},
  };
  for (const auto& c : cases) {
    // A width-2 shelf: its first cap, two middle quads and its last cap.
    const engine::Mesh mesh = ShelfMesh::Build(2, Draws(c.draws));
    ASSERT_EQ(16u, mesh.uv.size());
    const int quads[3] = {0, 1, 3};
    for (int q = 0; q < 3; ++q) {
      const int k = 4 * quads[q];
      EXPECT_FLOAT_EQ(c.u[q][0], mesh.uv[k].x) << "quad " << q;
      EXPECT_FLOAT_EQ(c.u[q][0], mesh.uv[k + 1].x) << "quad " << q;
      EXPECT_FLOAT_EQ(c.u[q][1], mesh.uv[k + 2].x) << "quad " << q;
      EXPECT_FLOAT_EQ(c.u[q][1], mesh.uv[k + 3].x) << "quad " << q;
      EXPECT_FLOAT_EQ(c.v[q][0], mesh.uv[k].y) << "quad " << q;
      EXPECT_FLOAT_EQ(c.v[q][1], mesh.uv[k + 1].y) << "quad " << q;
    }
  }
}
