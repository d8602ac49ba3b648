// The walkers' entry lanes and the walker list with its depth order, on walkers made in a bare
// world (no battle: they stand still, which is all the list needs).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/node.h"
#include "enemies/jump_enemy.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"

namespace {

// Checks how walkers pick an entry lane in Appearance and how JumpEnemy::all stays sorted, using
// walkers whose priority and row are set by hand. SetUp fills the static Node::startNodes with
// lanes the fixture also holds, so a chosen lane is recognised by pointer. Tests then call
// Appearance, Add, Resort or StartDeath and compare the list with an expected back-to-front order,
// where each place means a z step of -0.1.
class WalkerList : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 5; ++i) {
      // Lanes 0 to 2 lie at x 12 in rows 2, 4 and 6; lanes 3 and 4 at x -1 in rows 2 and 4.
      lanes[i] = std::make_shared<Node>(i < 3 ? 12 : -1, 2 + 2 * (i % 3), nullptr);
      Node::startNodes[i] = lanes[i];
    }
  }
  JumpEnemy& Make(int priority, int row) {
    JumpEnemy& w = host.world().CreateObject("walker").AddComponent<JumpEnemy>();
    w.priority = priority;
    // A private node gives the walker its row for sorting; as it is none of the lanes, LaneOf
    // returns -1 until Appearance replaces it.
    w._currentNode = std::make_shared<Node>(5, row, nullptr);
    return w;
  }
  int LaneOf(const JumpEnemy& w) const {
    for (int i = 0; i < 5; ++i)
      if (w._currentNode == lanes[i]) return i;
    return -1;
  }
  static std::vector<JumpEnemy*> Order() {
    std::vector<JumpEnemy*> out;
    for (const auto& ref : JumpEnemy::all) out.push_back(ref.get());
    return out;
  }

  engine::TestHost host;
  std::array<std::shared_ptr<Node>, 5> lanes;
};

}  // namespace

TEST_F(WalkerList, ForwardWalkersNeverTakeTheLaneOfTheOneBefore) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    JumpEnemy::_prevStartPosition = JumpEnemy::kNoLane;
    std::vector<JumpEnemy*> walkers;
    for (int i = 0; i < 4; ++i) walkers.push_back(&Make(0, 0));
    // The first walker's pretended previous lane is the first draw of the sequence.
    engine::Random::InitState(seed);
    const int pretended = engine::RandomIndex(3);
    // Seeding again rewinds the sequence, so the first Appearance starts from the same draw that
    // gave the pretended lane.
    engine::Random::InitState(seed);
    int previous = pretended;
    for (JumpEnemy* w : walkers) {
      w->Appearance();
      const int lane = LaneOf(*w);
      ASSERT_GE(lane, 0);
      ASSERT_LE(lane, 2);
      EXPECT_NE(previous, lane) << "seed " << seed;
      EXPECT_EQ(lane, JumpEnemy::_prevStartPosition);
      previous = lane;
    }
  }
}

TEST_F(WalkerList, ReverseWalkersAlternateStartingWithLaneOne) {
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    JumpEnemy& w = Make(0, 0);
    w._back = true;
    w.Appearance();
    // Reverse lanes are 3 and 4, so subtracting 3 gives 0 or 1; a walker on no lane would show as
    // -4.
    seen.push_back(LaneOf(w) - 3);
  }
  EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), seen);
}

TEST_F(WalkerList, EnteringPlacesTheWalkerOffScreenAtFullSize) {
  JumpEnemy& w = Make(0, 0);
  w._time = 3;
  // The explicit 1 fixes the lane; the stale time of 3 must be cleared on entry.
  w.Appearance(false, 1);
  EXPECT_EQ(lanes[1], w._currentNode);
  EXPECT_FLOAT_EQ(0, w._time);
  EXPECT_FLOAT_EQ(20, w.transform().position().x);
  EXPECT_EQ(JUMP_ENEMY_PHASE::MOVE_IN_CELL, w._phase);
  ASSERT_EQ(1u, JumpEnemy::all.size());
}

TEST_F(WalkerList, EqualsGoInFrontWithFrontAndBehindWithout) {
  JumpEnemy& a = Make(0, 3);
  JumpEnemy& b = Make(0, 3);
  JumpEnemy::Add(&a);
  JumpEnemy::Add(&b, true);
  EXPECT_EQ((std::vector<JumpEnemy*>{&a, &b}), Order());
  // Sorting again without front moves b behind its equal a, although it was added later.
  b.Resort(false);
  EXPECT_EQ((std::vector<JumpEnemy*>{&b, &a}), Order());
  // Depth follows the place: the later, the nearer.
  EXPECT_FLOAT_EQ(0, b.transform().position().z);
  EXPECT_FLOAT_EQ(-0.1f, a.transform().position().z);
}

TEST_F(WalkerList, PriorityComesBeforeRowAndLowerRowsAreNearer) {
  JumpEnemy& high = Make(2, 0);
  JumpEnemy& lowDown = Make(1, 7);
  JumpEnemy& lowUp = Make(1, 1);
  JumpEnemy& mid = Make(1, 4);
  // Added out of order, so insertion at the end, at the front and in the middle is covered.
  for (JumpEnemy* w : {&high, &lowDown, &lowUp, &mid}) JumpEnemy::Add(w, false);
  EXPECT_EQ((std::vector<JumpEnemy*>{&lowUp, &mid, &lowDown, &high}), Order());
  for (size_t i = 0; i < JumpEnemy::all.size(); ++i)
    EXPECT_FLOAT_EQ(-0.1f * i, JumpEnemy::all[i]->transform().position().z);
}

TEST_F(WalkerList, ADyingWalkerIsDrawnInFrontOfTheLivingOfItsPriority) {
  JumpEnemy& dying = Make(1, 2);
  JumpEnemy& lower = Make(1, 6);
  JumpEnemy& other = Make(3, 0);
  for (JumpEnemy* w : {&dying, &lower, &other}) JumpEnemy::Add(w);
  // Death lifts the sorting row from 2 to 20, past the living walker in row 6, but priority 3
  // still comes later.
  dying.StartDeath(false);
  EXPECT_EQ(20, dying.GetY());
  EXPECT_EQ((std::vector<JumpEnemy*>{&lower, &dying, &other}), Order());
}

TEST_F(WalkerList, ARemovedWalkerLeavesTheListAndTheOthersKeepTheirDepth) {
  JumpEnemy& a = Make(0, 1);
  JumpEnemy& b = Make(0, 2);
  JumpEnemy& c = Make(0, 3);
  for (JumpEnemy* w : {&a, &b, &c}) JumpEnemy::Add(w);
  // Removal does not renumber: b stays at -0.1 although it is now first.
  host.world().DestroyImmediate(a.object());
  EXPECT_EQ((std::vector<JumpEnemy*>{&b, &c}), Order());
  EXPECT_FLOAT_EQ(-0.1f, b.transform().position().z);
  EXPECT_FLOAT_EQ(-0.2f, c.transform().position().z);
  EXPECT_EQ(2u, BaseEnemy::all.size());
}
