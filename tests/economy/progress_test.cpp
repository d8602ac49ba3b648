/*
 * Checks how points become stars, best results, a running total and open locations. Most tests
 * write a "points_<location>_<level>" key straight into the store and then ask Kelto_Progress,
 * which works because the queries see the store's present values without a restart. Level ids fold
 * both numbers into one, at 30 levels to a location.
 */
#include <vector>

#include "economy_fixture.h"

namespace {

using ProgressTest = EconomyTest;

TEST_F(ProgressTest, StarsFollowTheThresholdsOfTheLevel) {
  // Location 0, level 0 needs 18160, 20240 and 22240 points.
  struct Case {
    int best;
    int stars;
  };
  // The edges are tried from both sides: 18159 earns nothing while 18160 earns the first star, so
  // a threshold is met by reaching it.
  for (const Case& c : {Case{0, 0}, Case{18159, 0}, Case{18160, 1}, Case{20240, 2}, Case{22239, 2},
                        Case{22240, 3}, Case{99999, 3}}) {
    prefs().SetInt("points_0_0", c.best);
    EXPECT_EQ(Kelto_Progress::GetLevelStars(0, 0), c.stars) << c.best;
  }
}

TEST_F(ProgressTest, ALevelNeverStartedIsPlayedOnceMarked) {
  EXPECT_FALSE(Kelto_Progress::WasPlayed(1, 7));
  EXPECT_EQ(Kelto_Progress::GetLevelPoints(1, 7), 0);
  Kelto_Progress::SetPlayed(1, 7);
  EXPECT_TRUE(Kelto_Progress::WasPlayed(1, 7));
  // The default of -1 tells a stored 0 from a missing key; being played means that the key exists,
  // even with no points.
  EXPECT_EQ(prefs().GetInt("points_1_7", -1), 0);
  EXPECT_EQ(Kelto_Progress::GetLevelStars(1, 7), 0);
  prefs().SetInt("points_1_7", 500);
  // Marking a level again must not put its best result back to 0.
  Kelto_Progress::SetPlayed(1, 7);
  EXPECT_EQ(Kelto_Progress::GetLevelPoints(1, 7), 500);
}

TEST_F(ProgressTest, BestPointsAndTheTotalOverASequenceOfWins) {
  struct Win {
    int levelId;
    int points;
    bool newBest;
    int best;
    int total;
  };
  // The total grows by the gain over the old best, not by the whole win: 25000 after 20000 adds
  // 5000, and 31000 after 30000 takes 56200 to 57200. Equal or lower points change nothing. Id 35
  // is location 1, level 5 (30 + 5), and -31 is location -1, level -1 (-30 - 1).
  const std::vector<Win> wins = {
      {5, 20000, true, 20000, 20000},  {5, 25000, true, 25000, 25000},
      {5, 25000, false, 25000, 25000}, {5, 18000, false, 25000, 25000},
      {35, 30000, true, 30000, 55000}, {-31, 1200, true, 1200, 56200},
      {-31, 1000, false, 1200, 56200}, {35, 31000, true, 31000, 57200},
  };
  Kelto_Progress::SetPlayed(0, 5);
  for (const Win& w : wins) {
    EXPECT_EQ(Kelto_Progress::AddPoints(w.levelId, w.points), w.newBest) << w.levelId;
    EXPECT_EQ(Kelto_Progress::GetLevelPoints(w.levelId), w.best) << w.levelId;
    EXPECT_EQ(Kelto_Progress::GetPoints(), w.total) << w.levelId;
  }
  EXPECT_EQ(prefs().GetInt("points_-1_-1"), 1200);
  EXPECT_EQ(prefs().GetInt("points_1_5"), 31000);
}

TEST_F(ProgressTest, StarTotalCountsLocationsZeroToTwoOnly) {
  prefs().SetInt("points_0_0", 22240);    // 3
  prefs().SetInt("points_0_1", 0);        // played, never won
  prefs().SetInt("points_2_29", 41419);   // 2
  prefs().SetInt("points_3_0", 300);      // location 3: not in the game's total
  prefs().SetInt("points_-1_-1", 90000);  // the intro
  EXPECT_EQ(Kelto_Progress::GetLocationStars(0), 3);
  EXPECT_EQ(Kelto_Progress::GetLocationStars(3), 3);
  // 3 + 0 + 2 = 5: the 3 stars of location 3 are real but stay out of the sum.
  EXPECT_EQ(Kelto_Progress::GetStarCount(), 5);
  EXPECT_EQ(Kelto_Progress::GetLevelStars(-1, -1), 0);
}

TEST_F(ProgressTest, FirstStartOfTheGameHidesTheAdsOfThatRunOnly) {
  Kelto_Progress::Init();
  EXPECT_FALSE(Kelto_Progress::showMoPub);
  EXPECT_EQ(prefs().GetInt("MoPubWasFirst"), 1);
  // A second Init finds the mark left by the first, so the ads come back even without a restart.
  Kelto_Progress::Init();
  EXPECT_TRUE(Kelto_Progress::showMoPub);
  EXPECT_TRUE(host.log().Contains("Init progress"));
}

TEST_F(ProgressTest, StarsOpenLocationsTwoAndOneInOneCall) {
  for (int level = 0; level < 15; ++level)
    prefs().SetInt("points_0_" + std::to_string(level), 999999);
  for (int level = 0; level < 30; ++level)
    prefs().SetInt("points_1_" + std::to_string(level), 999999);
  // 15 levels with 3 stars give 45 and 30 more give 90. If this sum were off, the unlocks below
  // would prove nothing.
  ASSERT_EQ(Kelto_Progress::GetStarCount(), 135);
  Upgrade::CheckUnlock();
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(1));
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(2));
  EXPECT_EQ(Upgrade::UnlockNextLocation(false), 2);
}

}  // namespace
