// The way from the main menu to a level, driven by `marrowfall --headless --script` over a
// save that has the intro behind it: Play opens the level map, a level's button its briefing,
// and the briefing's play button loads the battle behind the loading screen. Without a life
// the play button says when the next one comes and no battle starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/level_end.h"
#include "economy/upgrade.h"
#include "engine/device/device_id.h"
#include "engine/storage/file_pref_store.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"

#include "game_script.h"

namespace fs = std::filesystem;

namespace {

class MapScript : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mf-map-script-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    fs::create_directories(folder / "saves");
  }
  void TearDown() override { fs::remove_all(folder); }

  // Writes a save with the intro played and `livesSpent` lives gone, signed as the game
  // signs it, into the save folder of this test.
  void SeedSave(int livesSpent) {
    const fs::path oldPath = engine::PersistentDataPath();
    engine::SetPersistentDataPath(folder / "saves");
    engine::ForgetInstallId();
    Upgrade::Unload();
    auto previous =
        engine::SetPrefs(std::make_unique<engine::FilePrefStore>(folder / "saves" / "prefs.dat"));
    engine::Prefs().SetInt(LevelEnd::kWasIntroKey, 1);
    for (int i = 0; i < livesSpent; ++i) Upgrade::SpendLife();
    Upgrade::SaveValues();
    engine::Prefs().Save();
    Upgrade::Unload();
    engine::SetPrefs(std::move(previous));
    engine::SetPersistentDataPath(oldPath);
    engine::ForgetInstallId();
  }

  GameRun Play(const std::string& script) { return RunGameScript(folder, script); }

  fs::path folder;
};

constexpr const char* kJourney =
    "330 state         # the main menu\n"
    "331 tap PlayButton\n"
    "360 state         # the map\n"
    "361 tap Level_0\n"
    "400 state         # the briefing\n"
    "401 tap BriefingPlay\n"
    "402 state         # loading\n"
    "600 state\n";

}  // namespace

TEST_F(MapScript, MainMenuMapBriefingAndTheBattle) {
  SeedSave(0);
  const GameRun run = Play(kJourney);
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_EQ(run.err.find("script: no control"), std::string::npos) << run.err;
  ASSERT_EQ(5u, run.states.size()) << run.err;
  EXPECT_TRUE(Has(run.states[0], "menu=MainMenu popup=-")) << run.states[0];
  EXPECT_TRUE(Has(run.states[1], "menu=LevelSelectMenu popup=-")) << run.states[1];
  EXPECT_TRUE(Has(run.states[1], "lives=5")) << run.states[1];
  EXPECT_TRUE(Has(run.states[2], "menu=LevelSelectMenu popup=BriefingMenu")) << run.states[2];
  EXPECT_TRUE(Has(run.states[4], "scene=02_back_0+02_game")) << run.states[4];
  EXPECT_TRUE(Has(run.states[4], "level=0")) << run.states[4];
}

TEST_F(MapScript, WithoutALifeTheBriefingTellsWhenTheNextComesAndNoBattleStarts) {
  SeedSave(5);
  const GameRun run = Play(kJourney);
  ASSERT_EQ(0, run.exitCode) << run.err;
  ASSERT_EQ(5u, run.states.size()) << run.err;
  EXPECT_TRUE(Has(run.states[1], "lives=0")) << run.states[1];
  EXPECT_TRUE(Has(run.states[3], "scene=interface ")) << run.states[3];
  EXPECT_TRUE(Has(run.states[4], "scene=interface menu=LevelSelectMenu popup=LivesMenu"))
      << run.states[4];
}
