// The depth lists of the ground objects and the fliers.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/base_enemy.h"
#include "enemies/enemy_depth_sort.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

// Feeds hand-made enemies with a settable row to the static lists of EnemyDepthSort and checks
// both the list order and the z each object is given, where a smaller z is nearer. Ground objects
// are sorted by row and spread from 0.7 downwards in steps of 0.1, while fliers start at -5 and go
// nearer from there. The expected sizes and depths hold only if the lists are empty when a test
// begins.
class Ground : public BaseEnemy {
 public:
  int row = 0;
  int GetY() override { return row; }
};

class DepthSort : public testing::Test {
 protected:
  Ground& Make(int row) {
    Ground& g = host.world().CreateObject("ground").AddComponent<Ground>();
    g.row = row;
    return g;
  }
  static std::vector<int> Rows() {
    std::vector<int> out;
    for (const auto& ref : EnemyDepthSort::enemyItems()) out.push_back(ref->GetY());
    return out;
  }
  static float Z(BaseEnemy& e) { return e.transform().position().z; }
  engine::TestHost host;
};

}  // namespace

TEST_F(DepthSort, GroundObjectsSortByRowAndLowerRowsAreNearer) {
  Ground& a = Make(3);
  Ground& b = Make(1);
  Ground& c = Make(2);
  for (Ground* g : {&a, &b, &c}) EnemyDepthSort::AddItem(g);
  EXPECT_EQ((std::vector<int>{1, 2, 3}), Rows());
  EXPECT_FLOAT_EQ(0.7f, Z(b));
  EXPECT_FLOAT_EQ(0.6f, Z(c));
  EXPECT_FLOAT_EQ(0.5f, Z(a));
}

// Within a row, a later index is nearer: true inserts after the row's last item and false before
// its first, so the order becomes back, first, front.
TEST_F(DepthSort, OnOneRowFrontPutsTheNewcomerInFrontAndBackBehind) {
  Ground& first = Make(2);
  Ground& front = Make(2);
  Ground& back = Make(2);
  EnemyDepthSort::AddItem(&first);
  EnemyDepthSort::AddItem(&front, true);
  EnemyDepthSort::AddItem(&back, false);
  const auto& items = EnemyDepthSort::enemyItems();
  ASSERT_EQ(3u, items.size());
  EXPECT_EQ(&back, items[0].get());
  EXPECT_EQ(&first, items[1].get());
  EXPECT_EQ(&front, items[2].get());
}

TEST_F(DepthSort, ARemovalLeavesAGapUntilTheNextInsertion) {
  Ground& a = Make(1);
  Ground& b = Make(2);
  Ground& c = Make(3);
  for (Ground* g : {&a, &b, &c}) EnemyDepthSort::AddItem(g);
  EnemyDepthSort::RemoveItem(&a);
  EXPECT_FLOAT_EQ(0.6f, Z(b));
  EXPECT_FLOAT_EQ(0.5f, Z(c));
  // Depths are handed out on insertion, not on removal. With row 4 at the end, b moves from 0.6 to
  // 0.7 and c from 0.5 to 0.6, closing the gap left by a.
  EnemyDepthSort::AddItem(&Make(4));
  EXPECT_FLOAT_EQ(0.7f, Z(b));
  EXPECT_FLOAT_EQ(0.6f, Z(c));
}

TEST_F(DepthSort, FliersAreInFrontOfEverythingInArrivalOrder) {
  engine::Object& first = host.world().CreateObject("first");
  engine::Object& second = host.world().CreateObject("second");
  engine::Object& behind = host.world().CreateObject("behind");
  EnemyDepthSort::AddFly(&first);
  EnemyDepthSort::AddFly(&second);
  // False puts the flier at the start of the list, so it takes -5 and pushes the two earlier ones
  // nearer, to -5.1 and -5.2.
  EnemyDepthSort::AddFly(&behind, false);
  EXPECT_FLOAT_EQ(-5, behind.transform().position().z);
  EXPECT_FLOAT_EQ(-5.1f, first.transform().position().z);
  EXPECT_FLOAT_EQ(-5.2f, second.transform().position().z);
  EnemyDepthSort::RemoveFly(&first);
  ASSERT_EQ(2u, EnemyDepthSort::_flyEnemies.size());
}
