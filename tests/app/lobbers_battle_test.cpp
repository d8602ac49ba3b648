// Whole battles, headless, with the shipped scene, figures and sounds: the tomato, the pepper
// and the pumpkin, each alone in the line and played by the bot through its presses, kill the
// walkers of a level on several seeds (the lobbers win it); with nobody playing the level is
// lost and no walker is killed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "../engine/scratch_folder.h"
#include "app/bot.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "economy/progress_reset.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/plant_control.h"
#include "forces/pumpkin.h"
#include "screens/base_menu.h"

namespace {

constexpr int kLevelId = 12;  // a level with no tutorial hint
constexpr float kLevelSeconds = 180;

// A data root of the shipped data with the test levels beside it.
class ShippedDataWithTestLevels {
 public:
  ShippedDataWithTestLevels() {
    for (const char* folder : {"art", "figures", "sounds", "texts", "settings"})
      std::filesystem::create_directory_symlink(std::filesystem::path(MF_SOURCE_DATA_DIR) / folder,
                                                root_ / folder);
    std::filesystem::create_directory_symlink(std::filesystem::path(MF_TEST_DATA_DIR) / "levels",
                                              root_ / "levels");
  }
  const std::filesystem::path& path() const { return root_.path(); }

 private:
  ScratchFolder root_;
};

class WholeLevel : public testing::Test {
 protected:
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  // Runs the level of `file` to its end phase, the bot playing when given; false when it did
  // not end in time.
  bool Play(engine::TestHost& host, const std::string& file, Bot* bot) {
    engine::SetDataRoot(data.path());
    // The grid follows this host's screen, whatever screen an earlier test measured.
    BaseMenu::_inited = false;
    // And the battle starts from a first run's progress (difficulty, upgrades), whatever an
    // earlier test won.
    ResetAllProgress();
    engine::SceneRegistry::Register(std::string(kBattleSceneName), -1,
                                    [](engine::Scene& scene) { BuildGameBattleScene(scene); });
    GameLogic::_levelLocationNumber = kLevelId;
    host.world().LoadScene(std::string(kBattleSceneName));
    if (!GameLogic::inGame()) return false;
    GameLogic::_this->allLevels->location1[kLevelId] = "levels/" + file;
    const int frames = static_cast<int>(kLevelSeconds / host.frameSeconds());
    for (int i = 0; i < frames; ++i) {
      if (bot) bot->Step();
      host.RunFrames(1);
      if (GameLogic::phase() == GAME_PHASE::END_LEVEL) return true;
    }
    return false;
  }

  ShippedDataWithTestLevels data;
};

class LobberBattle : public WholeLevel,
                     public testing::WithParamInterface<std::tuple<std::string, std::uint32_t>> {};

}  // namespace

TEST_P(LobberBattle, TheBotKillsTheWalkersWithThisFighterAlone) {
  const auto& [kind, seed] = GetParam();
  engine::TestHostOptions options;
  options.seed = seed;
  engine::TestHost host(options);
  Bot bot;
  ASSERT_TRUE(Play(host, "forces_bot_" + kind + ".txt", &bot)) << "the battle did not end";
  EXPECT_GT(bot.stats().volleys, 3);
  // With nobody else in the line (and no walker killed in an idle battle, below), every kill
  // is this fighter's.
  EXPECT_GE(GameLogic::killEnemyCount(), 4);
  // The lobbers hold the level alone; the pumpkin, one burst per reload, mostly does.
  if (kind != "pumpkin") {
    EXPECT_TRUE(GameLogic::_this->_win);
  }
  // A won battle leaves the fighter in its victory, the pumpkin back at its place in the line.
  if (GameLogic::_this->_win) {
    BasePlant* fighter = PlantControl::_this->plant(1);
    ASSERT_NE(nullptr, fighter);
    EXPECT_EQ(PLANT_PHASE::VICTORY, fighter->phase());
    if (auto* pumpkin = dynamic_cast<Pumpkin*>(fighter)) {
      EXPECT_EQ(pumpkin->_startPosition, pumpkin->transform().position());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LobberBattle,
                         testing::Combine(testing::Values("tomato", "pepper", "pumpkin"),
                                          testing::Values(1u, 7u, 23u)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_F(WholeLevel, WithNobodyPlayingTheLevelIsLostAndNoWalkerKilled) {
  engine::TestHost host;
  ASSERT_TRUE(Play(host, "forces_bot_pumpkin.txt", nullptr)) << "the battle did not end";
  EXPECT_FALSE(GameLogic::_this->_win);
  EXPECT_EQ(0, GameLogic::killEnemyCount());
}
