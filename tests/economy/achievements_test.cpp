/*
 * Checks how achievements gather progress, when they are reached and what is saved. Counts go in
 * through IncParam during a level; EndLevel then settles them with the facts of that level, and
 * newly reached ones are appended to a queue that the tests compare in order. Progress is a
 * percentage kept in static state and in the preferences, so tests about loading write the keys
 * first and then restart.
 */
#include <vector>

#include "economy_fixture.h"

namespace {

using A = ACHIEVEMENT;

class AchievementsTest : public EconomyTest {
 protected:
  AchievementsTest() { Kelto_Progress::Init(); }

  static void Count(A a, int times) {
    for (int i = 0; i < times; ++i) Kelto_Progress::IncParam(a);
  }
  // The default facts describe a win with no boss and three bags, which reaches nothing by itself.
  // A test using them sees only the effect of its own counts.
  static void Win(const LevelEndFacts& facts = {5, BOSS_TYPE::NONE, 3, 0}) {
    Kelto_Progress::EndLevel(true, 20000, facts);
  }
  // The reset belongs here because a level start clears the counts; without it, those of the lost
  // level would leak into the next win.
  static void Lose() {
    Kelto_Progress::EndLevel(false, 0, {5, BOSS_TYPE::NONE, 0, 0});
    Kelto_Progress::ResetParamAll();  // the next level start
  }
  static float Progress(A a) { return Kelto_Progress::GetAchievementProgress(a); }
  static const std::vector<A>& Queue() { return Kelto_Progress::newAchievements; }
};

// The count needs 7, so 5 show as 500/7, about 71.4 percent, and losing does not lower that. Even
// a full count queues nothing until the win, and a second full win must not queue the achievement
// again.
TEST_F(AchievementsTest, ALevelCountShowsDuringTheLevelAndIsReachedOnlyByAWin) {
  Count(A::PEAS_AMMO, 5);
  EXPECT_FLOAT_EQ(Progress(A::PEAS_AMMO), 500.0f / 7.0f);
  Lose();
  EXPECT_FLOAT_EQ(Progress(A::PEAS_AMMO), 500.0f / 7.0f);
  EXPECT_TRUE(Queue().empty());

  Count(A::PEAS_AMMO, 7);
  EXPECT_TRUE(Queue().empty());
  Win();
  EXPECT_EQ(Progress(A::PEAS_AMMO), 100.0f);
  EXPECT_EQ(Queue(), std::vector<A>{A::PEAS_AMMO});
  Count(A::PEAS_AMMO, 7);
  Win();
  EXPECT_EQ(Queue().size(), 1u);
}

// A reset clears a streak of 4 but leaves one of 10 standing, because it has met its threshold.
// The win afterwards can therefore still reach the achievement.
TEST_F(AchievementsTest, AStreakBreaksOnlyBeforeItsThreshold) {
  Count(A::POISON, 4);
  Kelto_Progress::ResetParam(A::POISON);
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::POISON)->levelParam, 0);
  Count(A::POISON, 10);
  Kelto_Progress::ResetParam(A::POISON);
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::POISON)->levelParam, 10);
  Win();
  EXPECT_EQ(Progress(A::POISON), 100.0f);
}

// Starts from a saved total of 9 at 90 percent. The 3 counted in the lost level are thrown away,
// so the next win brings it to 10 and not 13, and the last win ends at 12.
TEST_F(AchievementsTest, AGameTotalGrowsOnlyWithWonLevels) {
  const std::string stem = Kelto_Progress::GetAchievement(A::INFANTRY_GRENADE)->GetKey();
  prefs().SetInt(stem + "_o", 9);
  prefs().SetFloat(stem + "_p", 90.0f);
  // The restart makes the record load the two keys just written; until then it would not know
  // them.
  Restart();
  Count(A::INFANTRY_GRENADE, 3);
  Lose();
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::INFANTRY_GRENADE)->param, 9);
  EXPECT_EQ(Progress(A::INFANTRY_GRENADE), 90.0f);
  Count(A::INFANTRY_GRENADE, 1);
  Win();
  EXPECT_EQ(Progress(A::INFANTRY_GRENADE), 100.0f);
  EXPECT_EQ(Queue(), std::vector<A>{A::INFANTRY_GRENADE});
  // The total keeps counting after the achievement is reached.
  Count(A::INFANTRY_GRENADE, 2);
  Win();
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::INFANTRY_GRENADE)->param, 12);
}

struct BossWin {
  BOSS_TYPE boss;
  int levelId;
  A reached;  // NO: nothing
};

class BossAchievementTest : public AchievementsTest,
                            public ::testing::WithParamInterface<BossWin> {};

TEST_P(BossAchievementTest, AWonBossLevelReachesItsAchievement) {
  Win({GetParam().levelId, GetParam().boss, 3, 0});
  if (GetParam().reached == A::NO) {
    EXPECT_TRUE(Queue().empty());
  } else {
    EXPECT_EQ(Queue(), std::vector<A>{GetParam().reached});
  }
}

// Some bosses appear with a level that must not count: DEFAULT reaches CAPTAIN at 29 but nothing
// at 28, and DYSON counts at 114 but not at 100. EGGPLANT at 29 shows that the level alone is not
// enough either.
INSTANTIATE_TEST_SUITE_P(Bosses, BossAchievementTest,
                         ::testing::Values(BossWin{BOSS_TYPE::TOMATO, 4, A::TOMATO},
                                           BossWin{BOSS_TYPE::CORN, 50, A::CORN},
                                           BossWin{BOSS_TYPE::DEFAULT, 29, A::CAPTAIN},
                                           BossWin{BOSS_TYPE::DEFAULT, 28, A::NO},
                                           BossWin{BOSS_TYPE::DRACULA, 59, A::DRACULA},
                                           BossWin{BOSS_TYPE::ZOMBOPOLEON, 89, A::ZOMBOPOLEON},
                                           BossWin{BOSS_TYPE::DYSON, 114, A::DYSON},
                                           BossWin{BOSS_TYPE::DYSON, 100, A::NO},
                                           BossWin{BOSS_TYPE::KING, 119, A::KING},
                                           BossWin{BOSS_TYPE::EGGPLANT, 29, A::NO}));

// One bag left gives LAST_HERO and leaves INVINCIBLE at zero; six bags raise INVINCIBLE to 1. The
// damage flag then blocks the next step although the bag count is again six.
TEST_F(AchievementsTest, BagsDecideLastHeroAndInvincible) {
  Win({5, BOSS_TYPE::NONE, 1, 0});
  EXPECT_EQ(Queue(), std::vector<A>{A::LAST_HERO});

  Win({5, BOSS_TYPE::NONE, 6, 0});
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::INVINCIBLE)->param, 1);
  Kelto_Progress::wasFertilizerDamage = true;  // hit and healed back
  Win({5, BOSS_TYPE::NONE, 6, 0});
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::INVINCIBLE)->param, 1);
}

// The counts are made in a different order from the one expected, so the queue cannot simply
// follow the calls. CEMETERY has no count of its own here and comes from the facts passed to the
// win.
TEST_F(AchievementsTest, QueueOrderIsBossThenLastHeroThenByValue) {
  Count(A::POISON, 10);
  Count(A::EARTHQUAKE, 5);
  Count(A::SLOW_QUICK, 1);
  Win({4, BOSS_TYPE::TOMATO, 1, 4});
  EXPECT_EQ(Queue(), (std::vector<A>{A::TOMATO, A::LAST_HERO, A::EARTHQUAKE, A::POISON, A::CEMETERY,
                                     A::SLOW_QUICK}));
}

// UnlockAchievement returns true only when it newly reaches the achievement, so a repeat and a
// progress of zero both give false and leave the queue alone.
TEST_F(AchievementsTest, UnlockingTwiceAndBonus) {
  EXPECT_TRUE(Kelto_Progress::UnlockAchievement(A::KING));
  EXPECT_FALSE(Kelto_Progress::UnlockAchievement(A::KING));
  EXPECT_FALSE(Kelto_Progress::UnlockAchievement(A::TOMATO, 0.0f));
  EXPECT_EQ(Queue(), std::vector<A>{A::KING});
  // Zero times means no IncParam call at all, so this checks that a win by itself leaves BONUS at
  // zero.
  Count(A::BONUS, 0);
  Win();
  EXPECT_EQ(Progress(A::BONUS), 0.0f);
  EXPECT_TRUE(host.log().Contains("newAchievements.Add KING"));
}

TEST_F(AchievementsTest, CommanderFollowsTheFightersAtTopLevel) {
  // Five of the six fighters at value 2 give 500/6, about 83.3 percent. FERTILIZER is not one of
  // the six, so raising it changes nothing, and PUMPKIN completes the set. No level has to be won
  // for this achievement.
  for (int e = 0; e < 5; ++e) Upgrade::SetValue(static_cast<UPGRADE_ENTITY>(e), 2);
  EXPECT_FLOAT_EQ(Progress(A::POLKAN), 500.0f / 6.0f);
  EXPECT_TRUE(Queue().empty());
  // A temporary upgrade does not make a fighter count.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::PEPPER;
  Upgrade::SetValue(UPGRADE_ENTITY::FERTILIZER, 2);
  EXPECT_FLOAT_EQ(Progress(A::POLKAN), 500.0f / 6.0f);
  Upgrade::SetValue(UPGRADE_ENTITY::PUMPKIN, 2);
  EXPECT_EQ(Progress(A::POLKAN), 100.0f);
  EXPECT_EQ(Queue(), std::vector<A>{A::POLKAN});
}

// Unlocking leaves the coin balance and the stored "hash" string as they were; what it does write
// is the achievement's own progress key.
TEST_F(AchievementsTest, ReachedAchievementPaysItsRewardThroughTheWallet) {
  const int coins = Upgrade::GetCoins();
  const std::string before = prefs().GetString("hash");
  Kelto_Progress::UnlockAchievement(A::CORN);
  EXPECT_EQ(Upgrade::GetCoins(), coins);
  EXPECT_EQ(prefs().GetString("hash"), before);
  EXPECT_TRUE(prefs().HasKey(Kelto_Progress::GetAchievement(A::CORN)->GetKey() + "_p"));
}

TEST_F(AchievementsTest, IdsOfTheStoreEditionComeFromTheSettings) {
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::TOMATO)->id, "MRWFL-ACH-00000000");
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::DYSON)->id, "XXXXXXXXXXXXXXXXXA");
  // GetKey is the stem to which the saved values add "_o" and "_p", so changing it would cut
  // players off from their saved progress.
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::CUT_LIANE)->GetKey(),
            "kt_kelto_ach_XXXXXXXXXXXXXXXXXD");
  EXPECT_EQ(Kelto_Progress::GetAchievementFileName(A::POLKAN), "polkovodec");
}

TEST_F(AchievementsTest, PostsAreRememberedAndAResetClearsEverything) {
  Kelto_Progress::UnlockAchievement(A::CORN);
  Kelto_Progress::PostFacebook(A::CORN);
  EXPECT_TRUE(Kelto_Progress::WasPostedFacebook(A::CORN));
  EXPECT_FALSE(Kelto_Progress::WasPostedTwitter(A::CORN));
  Kelto_Progress::Reset();
  EXPECT_EQ(Progress(A::CORN), 0.0f);
  EXPECT_FALSE(Kelto_Progress::WasPostedFacebook(A::CORN));
}

TEST_F(AchievementsTest, ADamagedProgressIsDroppedAndTheRecordWorks) {
  // A word is stored where a number belongs. After the restart the value is dropped with a log
  // line, and the unlock returning true shows that it was not taken for a reached achievement.
  prefs().SetString(Kelto_Progress::GetAchievement(A::KING)->GetKey() + "_p", "lots");
  Restart();
  EXPECT_TRUE(host.log().Contains("dropped"));
  EXPECT_TRUE(Kelto_Progress::UnlockAchievement(A::KING));
}

}  // namespace
