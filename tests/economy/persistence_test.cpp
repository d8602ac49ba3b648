/*
 * Checks that progress outlives a process by writing it through one file-backed store and reading
 * it through a second one over the same file. The fixture puts a store on disk in place of the
 * current one, and RestartProcess stands in for a new launch. One test saves a played game and
 * looks for it after the relaunch; the other resets all progress and looks for first-run values,
 * both before and after it.
 */
#include "economy/progress_reset.h"
#include "economy_fixture.h"
#include "engine/storage/file_pref_store.h"

namespace {

using A = ACHIEVEMENT;

class PersistenceTest : public EconomyTest {
 protected:
  // The base fixture is fully built when this body runs, so host can be used, and the file store
  // is in place before a test makes its first wallet call.
  PersistenceTest() { UseFileStore(); }

  // A new file store over the save in the data folder, as a new process would open it.
  void UseFileStore() {
    engine::SetPrefs(std::make_unique<engine::FilePrefStore>(host.dataFolder() / "prefs.dat"));
  }
  void RestartProcess() {
    // The store has to be replaced first: what Restart and Init then read comes from the file, not
    // from the old store's memory.
    UseFileStore();
    Restart();
    Kelto_Progress::Init();
  }
};

TEST_F(PersistenceTest, EverythingWrittenIsReadBackByTheNextProcess) {
  Kelto_Progress::Init();
  Upgrade::AddCoins(4321);
  Upgrade::SpendMedals(1);
  // A first run's spec is -1, so adding 4 gives the 3 expected below. In the same way 2 medals
  // less 1 leave 1, and 5 lives less 1 leave 4.
  Upgrade::AddSpec(2, 4);
  Upgrade::SetValue(UPGRADE_ENTITY::CORN, 2);
  Upgrade::AddDamage();
  Upgrade::setDoubleCoins(true);
  Upgrade::UnlockLocation(1);
  Upgrade::SpendLife();
  Upgrade::TakeGadget(UPGRADE_ENTITY::PEAS);
  Kelto_Progress::SetPlayed(0, 11);
  Kelto_Progress::CalculateComplexity(11);
  for (int i = 0; i < 3; ++i) Kelto_Progress::IncParam(A::WICK);
  Kelto_Progress::EndLevel(true, 25000, {11, BOSS_TYPE::TOMATO, 1, 0});
  Kelto_Progress::AddPoints(11, 25000);
  Kelto_Progress::SaveComplexityStatistic(11, true, 2);
  Kelto_Progress::PostTwitter(A::TOMATO);  // written without a flush...
  Upgrade::AddCoins(1);                    // ...and made durable by the wallet's
  // Taken after the last change, so it already holds 4321 + 1 = 4322 coins.
  const std::string text = Upgrade::_TH();

  RestartProcess();
  EXPECT_EQ(Upgrade::_TH(), text);
  EXPECT_EQ(Upgrade::GetCoins(), 4322);
  EXPECT_EQ(Upgrade::GetMedals(), 1);
  EXPECT_EQ(Upgrade::GetSpec(2), 3);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::CORN, 0), 2);
  EXPECT_TRUE(Upgrade::IsAddDamage(false, 0));
  EXPECT_TRUE(Upgrade::doubleCoins());
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(1));
  EXPECT_EQ(Upgrade::GetLifes(), 4);
  EXPECT_TRUE(Upgrade::IsGadget(UPGRADE_ENTITY::PEAS));
  EXPECT_EQ(Kelto_Progress::GetLevelPoints(0, 11), 25000);
  EXPECT_EQ(Kelto_Progress::GetPoints(), 25000);
  EXPECT_EQ(prefs().GetInt("kelto_0_11_bags"), 2);
  EXPECT_EQ(Kelto_Progress::GetAchievementProgress(A::TOMATO), 100.0f);
  EXPECT_EQ(Kelto_Progress::GetAchievementProgress(A::LAST_HERO), 100.0f);
  EXPECT_EQ(Kelto_Progress::GetAchievement(A::WICK)->param, 3);
  // Three steps read as 60 percent, so the goal is 5 steps.
  EXPECT_FLOAT_EQ(Kelto_Progress::GetAchievementProgress(A::WICK), 60.0f);
  EXPECT_TRUE(Kelto_Progress::WasPostedTwitter(A::TOMATO));
  // This is the second Init on the same save, and only the first one hides the ads.
  EXPECT_TRUE(Kelto_Progress::showMoPub);
  EXPECT_TRUE(Kelto_Progress::newAchievements.empty());
}

TEST_F(PersistenceTest, ProgressResetLeavesAFirstRunInMemoryAndOnDisk) {
  Kelto_Progress::Init();
  Upgrade::AddCoins(500);
  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 2);
  Kelto_Progress::UnlockAchievement(A::KING);
  Kelto_Progress::AddPoints(3, 19000);
  // No medal count is -1, so a 2 read later proves that the listener was called during the reset.
  int shownMedals = -1;
  const auto listener =
      Upgrade::onChangeMedals.Subscribe([&](int medals) { shownMedals = medals; });

  ResetAllProgress();
  EXPECT_EQ(shownMedals, 2);
  Upgrade::onChangeMedals.Unsubscribe(listener);
  // A change after the reset writes the first run's values back, not the old ones.
  Upgrade::AddCoins(7);
  Kelto_Progress::PostFacebook(A::CORN);
  Upgrade::AddCoins(0);
  EXPECT_EQ(Upgrade::_TH(), "-1*-1*-1*7-2*0*-1*-1*-1*-1*-1*-1*-1*-1*False*0000000000*");
  EXPECT_EQ(Kelto_Progress::GetAchievementProgress(A::KING), 0.0f);

  RestartProcess();
  EXPECT_EQ(Upgrade::GetCoins(), 7);
  EXPECT_EQ(Upgrade::GetMedals(), 2);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::TOMATO, 0), -1);
  EXPECT_EQ(Kelto_Progress::GetAchievementProgress(A::KING), 0.0f);
  EXPECT_EQ(Kelto_Progress::GetPoints(), 0);
  EXPECT_FALSE(Kelto_Progress::WasPlayed(0, 3));
  // Init had already run before the reset, so hidden ads here mean that the reset dropped the
  // first-start mark as well.
  EXPECT_FALSE(Kelto_Progress::showMoPub);
}

}  // namespace
