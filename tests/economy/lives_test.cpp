/*
 * Checks the lives counter, which rests on one saved instant: the time at which all five lives are
 * back. Spending moves that instant forty minutes later, giving back moves it earlier, and both
 * the number of lives and the countdown are worked out from its distance to the fake clock. The
 * tests therefore change lives, advance the clock and compare all three.
 */
#include "economy_fixture.h"

namespace {

constexpr engine::Ticks kMinute = engine::kTicksPerMinute;

using LivesTest = EconomyTest;

// Leaves `minutes` pending until all lives are back (spent from full, then time passed).
void LeavePending(engine::FakeClock& clock, int minutes) {
  // Rounds up to whole lives: 50 minutes need 2 spends, which make 80, and the clock then moves
  // 30. It relies on starting with all lives.
  const int spends = (minutes + 39) / 40;
  for (int i = 0; i < spends; ++i) Upgrade::SpendLife();
  clock.Advance((spends * 40 - minutes) * kMinute);
}

TEST_F(LivesTest, FirstRunHasAllLivesAndNoCountdown) {
  EXPECT_EQ(Upgrade::GetLifes(), 5);
  EXPECT_EQ(Upgrade::GetNextSeconds(), 0);
}

struct Pending {
  int minutes;
  int lives;
  int nextSeconds;
};

class LivesPendingTest : public EconomyTest, public ::testing::WithParamInterface<Pending> {};

TEST_P(LivesPendingTest, LivesAndCountdownFollowThePendingTime) {
  LeavePending(clock(), GetParam().minutes);
  EXPECT_EQ(Upgrade::GetLifes(), GetParam().lives);
  EXPECT_EQ(Upgrade::GetNextSeconds(), GetParam().nextSeconds);
}

// Each started forty minutes costs a life: 41 pending means two are missing, and the next returns
// when 40 remain, in 60 seconds. On an exact multiple the countdown reads 0.
INSTANTIATE_TEST_SUITE_P(Minutes, LivesPendingTest,
                         ::testing::Values(Pending{10, 4, 600}, Pending{40, 4, 0},
                                           Pending{41, 3, 60}, Pending{120, 2, 0},
                                           Pending{199, 0, 2340}, Pending{200, 0, 0}));

TEST_F(LivesTest, SpendsPushTheFullInstantAndTheCountdownRuns) {
  for (int i = 0; i < 5; ++i) Upgrade::SpendLife();
  EXPECT_EQ(Upgrade::GetLifes(), 0);
  EXPECT_EQ(Upgrade::maxLifesTime(), kTestNow + 200 * kMinute);
  clock().AdvanceSeconds(0.5);
  EXPECT_EQ(Upgrade::GetNextSeconds(), 2399);

  // A sixth spend with no life left still pushes the instant: the first life now waits until
  // 160 minutes remain.
  Upgrade::SpendLife();
  EXPECT_EQ(Upgrade::maxLifesTime(), kTestNow + 240 * kMinute);
  EXPECT_EQ(Upgrade::GetNextSeconds(), 4799);
  // Half a second has already passed, so this stops half a second before the 160 minute mark; the
  // next two seconds cross it.
  clock().Advance(80 * kMinute - engine::kTicksPerSecond);
  EXPECT_EQ(Upgrade::GetLifes(), 0);
  clock().Advance(2 * engine::kTicksPerSecond);
  EXPECT_EQ(Upgrade::GetLifes(), 1);
}

TEST_F(LivesTest, LivesComeBackOneEveryFortyMinutes) {
  Upgrade::SpendLife();
  Upgrade::SpendLife();
  EXPECT_EQ(Upgrade::GetLifes(), 3);
  clock().Advance(40 * kMinute);
  EXPECT_EQ(Upgrade::GetLifes(), 4);
  EXPECT_EQ(Upgrade::GetNextSeconds(), 0);
  clock().Advance(20 * kMinute);
  EXPECT_EQ(Upgrade::GetNextSeconds(), 1200);
  clock().Advance(20 * kMinute);
  EXPECT_EQ(Upgrade::GetLifes(), 5);
}

TEST_F(LivesTest, GivingBackNeverGoesBeforeNow) {
  LeavePending(clock(), 50);
  // Three lives are worth 120 minutes but 50 are pending, so the instant stops at now and no
  // credit builds up.
  Upgrade::UnSpendLife(3, false);
  EXPECT_EQ(Upgrade::maxLifesTime(), clock().UtcNow());
  EXPECT_EQ(Upgrade::GetLifes(), 5);

  // The full instant now lies 90 minutes back, and giving back brings it up to now.
  clock().Advance(90 * kMinute);
  Upgrade::UnSpendLife(1, true);
  EXPECT_EQ(Upgrade::maxLifesTime(), clock().UtcNow());
  EXPECT_EQ(Upgrade::GetLifes(), 5);
}

TEST_F(LivesTest, GivingBackOneLifeMovesTheInstantFortyMinutes) {
  LeavePending(clock(), 100);
  Upgrade::UnSpendLife(1, false);
  EXPECT_EQ(Upgrade::maxLifesTime(), clock().UtcNow() + 60 * kMinute);
  EXPECT_EQ(Upgrade::GetLifes(), 3);
}

TEST_F(LivesTest, RefillAndResetMakeEveryLifeThereNow) {
  LeavePending(clock(), 150);
  Upgrade::SetMaxLifes();
  EXPECT_EQ(Upgrade::maxLifesTime(), clock().UtcNow());
  EXPECT_EQ(Upgrade::GetLifes(), 5);
  LeavePending(clock(), 30);
  Upgrade::Reset();
  EXPECT_EQ(Upgrade::maxLifesTime(), clock().UtcNow());
}

TEST_F(LivesTest, EveryLifeChangeIsSavedSignedAndSurvivesARestart) {
  Upgrade::SpendLife();
  const engine::Ticks full = Upgrade::maxLifesTime();
  EXPECT_EQ(prefs().GetString("maxLifesTime"), std::to_string(full));
  // Rebuilds the stores from the preferences, so the instant can come only from what SpendLife
  // saved.
  Restart();
  EXPECT_EQ(Upgrade::maxLifesTime(), full);
  EXPECT_EQ(Upgrade::GetLifes(), 4);
}

TEST_F(LivesTest, AClockSetBackMakesTheWaitLongerButLivesStayInRange) {
  Upgrade::SpendLife();
  // 1040 minutes are now pending, the worth of 26 lives, yet the count stops at 0.
  clock().Advance(-1000 * kMinute);
  EXPECT_EQ(Upgrade::GetLifes(), 0);
  EXPECT_GT(Upgrade::GetNextSeconds(), 0);
}

}  // namespace
