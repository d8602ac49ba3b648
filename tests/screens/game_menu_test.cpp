// The battle screen: wave marks, the progress bar's steady slide, the icon and bar for each
// level kind, the power-up highlight and the power-ups used with stored charges.
#include "screens/game_menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/storage/paths.h"

namespace {

// A bare menu with no battle scene loaded, enough for the tests that look only at the menu's own
// numbers.
class BattleScreen : public testing::Test {
 protected:
  void SetUp() override { menu = &host.world().CreateObject("GameMenu").AddComponent<GameMenu>(); }
  engine::TestHost host;
  GameMenu* menu = nullptr;
};

// The battle scene at play, on the fixture's plain level.
class BattleScreenInPlay : public testing::Test {
 protected:
  void SetUp() override {
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    RegisterBattleScene();
    GameLogic::_levelLocationNumber = 0;
    host.world().LoadScene(std::string(kBattleSceneName));
    // The order matters here: the scene load creates GameLogic::_this, so the level path can be
    // replaced only after it, and it has to be replaced before StartLevel for the battle to run on
    // the plain level.
    GameLogic::_this->allLevels->location1[0] = "levels/battle_plain.txt";
    host.RunFrames(1);
    GameLogic::StartLevel();
    menu = GameLogic::_this->gameMenu.get();
  }
  // The hooks are static and the tests' lambdas capture locals by reference, so a hook left set
  // would outlive its test and refer to dead variables.
  void TearDown() override { GameLogic::hooks = {}; }
  engine::TestHost host;
  GameMenu* menu = nullptr;
};

// One row of the table: the level kind, then the expected pair from IconFor. A slider of -1 means
// that neither bar belongs to the kind.
struct IconCase {
  BOSS_TYPE boss;
  bool boxPoints;
  int icon;
  int slider;
};

// GoogleTest finds this by the argument's type and uses it in failure messages, which would
// otherwise show the struct as raw bytes.
void PrintTo(const IconCase& c, std::ostream* out) {
  *out << "boss " << static_cast<int>(c.boss) << (c.boxPoints ? " with box points" : "");
}

class LevelIcon : public testing::TestWithParam<IconCase> {};

}  // namespace

TEST_F(BattleScreen, WaveMarksSitWhereTheirWavesFallInTheLevel) {
  menu->InitWaves({10, 25, 40});
  // A mark sits at 1 - time / last time: 1 - 10/40 = 0.75 and 1 - 25/40 = 0.375. The last wave
  // gets no mark, which is why a single wave leaves the list empty.
  EXPECT_EQ((std::vector<float>{0.75f, 0.375f}), menu->_waves);
  menu->InitWaves({30});
  EXPECT_TRUE(menu->_waves.empty());
  menu->InitWaves({});
  EXPECT_TRUE(menu->_waves.empty());
  menu->InitWaves({5, 0});  // a level of no length puts its mark at the start
  EXPECT_EQ((std::vector<float>{1}), menu->_waves);
}

TEST_F(BattleScreen, TheBarSlidesAtATenthPerSecond) {
  menu->InitWaves({10, 20});
  host.RunFrames(1);
  // The first slider shows what remains and the second what is done, so the two add up to 1
  // throughout this test.
  EXPECT_FLOAT_EQ(1, menu->sliders[0].value);
  EXPECT_FLOAT_EQ(0, menu->sliders[1].value);

  menu->SetProgress(1.3f);  // taken as 1
  // The target is held as the remaining part, 1 - progress, after progress is limited to 0..1.
  // Full progress therefore gives 0.
  EXPECT_FLOAT_EQ(0, menu->_progressTarget);
  host.RunFrames(300);  // 5 s: half way
  EXPECT_NEAR(0.5f, menu->sliders[0].value, 0.01f);
  EXPECT_NEAR(0.5f, menu->sliders[1].value, 0.01f);
  // 602 frames in all, two more than the 10 s a full slide takes, so rounding cannot leave the bar
  // short of its end.
  host.RunFrames(302);
  EXPECT_FLOAT_EQ(0, menu->sliders[0].value);
  EXPECT_FLOAT_EQ(1, menu->sliders[1].value);

  menu->SetProgress(-0.2f);  // taken as 0
  EXPECT_FLOAT_EQ(1, menu->_progressTarget);
  // SetProgress only moved the target, and the bar itself still stands at 0 because no frame has
  // run. InitWaves has to set the current value directly.
  menu->InitWaves({10, 20});  // a new level starts the bar full again at once
  EXPECT_FLOAT_EQ(1, menu->_progressCurrent);
}

TEST_P(LevelIcon, ShowsTheIconAndBarOfTheLevelKind) {
  const IconCase& c = GetParam();
  EXPECT_EQ((std::array<int, 2>{c.icon, c.slider}), GameMenu::IconFor(c.boss, c.boxPoints));
}

// Box points are tried both ways only for NONE, where they decide both the icon and the bar. The
// last two rows are values outside the named kinds, one below and one above, and expect icon 0
// with no bar.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LevelIcon,
    testing::Values(
        IconCase{BOSS_TYPE::NONE, true, 7, 0}, IconCase{BOSS_TYPE::NONE, false, 13, 1},
        IconCase{BOSS_TYPE::DEFAULT, false, 14, 0}, IconCase{BOSS_TYPE::TOMATO, false, 12, 0},
        IconCase{BOSS_TYPE::CORN, false, 11, 0}, IconCase{BOSS_TYPE::EGGPLANT, false, 10, 0},
        IconCase{BOSS_TYPE::ZOMBOPOLEON, false, 1, 0}, IconCase{BOSS_TYPE::DYSON, false, 8, 0},
        IconCase{BOSS_TYPE::KING, false, 6, 0}, IconCase{BOSS_TYPE::PUMPKIN, false, 3, 0},
        IconCase{BOSS_TYPE::CUCUMBER, false, 2, 0}, IconCase{BOSS_TYPE::PEPPER, false, 4, 0},
        IconCase{BOSS_TYPE::PEAS, false, 16, 0}, IconCase{BOSS_TYPE::FROGGY, false, 5, 0},
        IconCase{BOSS_TYPE::DRACULA, false, 9, 0}, IconCase{BOSS_TYPE::SECRET, true, 13, 0},
        IconCase{static_cast<BOSS_TYPE>(-1), false, 0, -1},
        IconCase{static_cast<BOSS_TYPE>(15), false, 0, -1}),
    [](const testing::TestParamInfo<IconCase>& info) {
      // GoogleTest needs unique, non-empty parameter names. EnumName gives an empty text for the
      // two values outside the enum, so the row's index tells them apart.
      const std::string_view name = EnumName(info.param.boss);
      return (name.empty() ? "unnamed" + std::to_string(info.index) : std::string(name)) +
             (info.param.boxPoints ? "_box_points" : "");
    });

TEST_F(BattleScreen, AnUnknownBossKindShowsNoBar) {
  menu->SetBoss(static_cast<BOSS_TYPE>(-1));
  EXPECT_EQ(0, menu->progressIcon);
  EXPECT_FALSE(menu->sliders[0].shown);
  EXPECT_FALSE(menu->sliders[1].shown);
}

TEST_F(BattleScreenInPlay, APowerupHighlightPausesAndCannotBePausedAway) {
  menu->SetPowerupHint(1);
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_TRUE(menu->powerupHints[1]);
  EXPECT_TRUE(menu->powerupHintBack);
  menu->SetPowerupHint(-1);
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_FALSE(menu->powerupHintShowing());

  // Set directly, not through SetPowerupHint, so the battle stays in PLAY and a refused Pause can
  // be told from one that took effect.
  menu->powerupHints[2] = true;  // a highlight that is still up
  menu->Pause();
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  menu->powerupHints[2] = false;
  menu->Pause();
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
}

TEST_F(BattleScreenInPlay, PowerupsWithAStoredChargeScoreAndEndTheHighlight) {
  int frozen = 0;
  // The hooks stand in for the battlefield and return how many were affected, which the score is
  // worked out from. 7 x 100 gives 700, so 18700 means the level stood at 18000 before.
  GameLogic::hooks.slowdownAll = [] { return 7; };
  GameLogic::hooks.freezeAll = [&] { ++frozen; };
  GameLogic::hooks.restoreHealth = [] { return 2; };
  // AddSpec adds to the stored count, so adding 1 minus the current count leaves exactly one
  // charge whatever was there before.
  Upgrade::AddSpec(1, 1 - Upgrade::GetSpec(1));
  Upgrade::AddSpec(2, 1 - Upgrade::GetSpec(2));

  menu->UsePowerup(1);
  EXPECT_EQ(18700, GameLogic::levelPoints());  // 7 slowed x 100
  EXPECT_EQ(1, frozen);
  EXPECT_EQ(0, Upgrade::GetSpec(1));
  // A highlight's free charge is spent before the stored ones, and using it ends the highlight.
  menu->SetPowerupHint(2);
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  menu->UsePowerup(2);
  EXPECT_EQ(1, Upgrade::GetSpec(2));
  EXPECT_EQ(20700, GameLogic::levelPoints());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_FALSE(menu->powerupHintShowing());

  // The highlight gave two free charges, the first of which went while it was showing. These two
  // calls use the other one and then the stored one, so the points rise from 20700 by 2 x 2000.
  menu->UsePowerup(2);                         // the second free charge
  menu->UsePowerup(2);                         // the stored one
  EXPECT_EQ(24700, GameLogic::levelPoints());  // 2 restored x 1000 each time
  EXPECT_EQ(0, Upgrade::GetSpec(2));

  menu->UsePowerup(2);  // no charge left: the battle pauses for the purchase
  EXPECT_EQ(24700, GameLogic::levelPoints());
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
}

TEST_F(BattleScreenInPlay, TheEarthquakeButtonAsksTheFighterLine) {
  int quakes = 0;
  GameLogic::hooks.earthquake = [&] { ++quakes; };
  menu->EarthQuake();
  EXPECT_EQ(1, quakes);
}
