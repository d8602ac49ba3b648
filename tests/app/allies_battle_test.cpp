// Whole battles with the allies and the power-ups, headless, with the bot, on several seeds: on
// a level with allied pilots the bot taps them and their bombs pay their points back; a level
// with a frog is still won; an airstrike from its button kills a crowd, and an empty one is
// left alone; first aid from its button heals a hurt bag.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/aero_base.h"
#include "forces/bonus.h"
#include "forces/bonuses.h"
#include "forces/fertilizer.h"
#include "forces/frog.h"
#include "forces/good_pilot_base.h"
#include "forces/pilot_ammo_base.h"

namespace {

constexpr int kLevelId = 10;  // a level with no tutorial hint
constexpr float kLevelSeconds = 150;
constexpr std::uint32_t kSeeds[] = {1, 7, 23};

BattleFigures TestFigures() {
  BattleFigures f = FixtureBattleFigures();
  f.allies.pilot = f.allies.baron = "allies_plane";
  f.allies.frog = "allies_frog";
  return f;
}

struct Outcome {
  bool ended = false;
  bool won = false;
  int planesTapped = 0;
  int bombHits = 0;  // allies' bombs that burst inside the field
  int frogs = 0;     // frogs seen
  int frogMeals = 0;
  int kills = 0;  // the battle's kill count at the end
  int healed = 0;
};

class AlliesWholeBattle : public testing::Test {
 protected:
  void TearDown() override { Reset(); }
  static void Reset() {
    GameLogic::hooks = {};
    Bonuses::count = Bonuses::goldCount = Bonuses::silverCount = 0;
    Bonuses::canShake = Bonuses::isReload = false;
    AeroBase::all.clear();
    Bonus::all.clear();
    Frog::_Count = 0;
    ResetAllProgress();
  }

  static Outcome Play(const std::string& file, std::uint32_t seed,
                      const std::function<void()>& prepare = {}, int levelId = kLevelId) {
    Reset();
    engine::TestHostOptions options;
    options.seed = seed;
    engine::TestHost host(options);
    if (prepare) prepare();
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    engine::SceneRegistry::Register(std::string(kBattleSceneName), -1, [](engine::Scene& scene) {
      BuildGameBattleScene(scene, TestFigures());
    });
    GameLogic::_levelLocationNumber = levelId;
    host.world().LoadScene(std::string(kBattleSceneName));
    EXPECT_TRUE(GameLogic::inGame());
    GameLogic::_this->allLevels->location1[levelId] = "levels/" + file;
    Bot bot;
    Outcome outcome;
    std::map<const void*, float> bombs;  // each ally's bomb and its last height
    std::map<const void*, bool> planes, frogs;
    const int frames = static_cast<int>(kLevelSeconds / host.frameSeconds());
    for (int i = 0; i < frames && !outcome.ended; ++i) {
      bot.Step();
      const int bags = Fertilizer::GetCount();
      host.RunFrames(1);
      if (Fertilizer::GetCount() > bags) outcome.healed += Fertilizer::GetCount() - bags;
      std::map<const void*, float> now;
      for (PilotAmmoBase* b : host.world().FindAll<PilotAmmoBase>())
        if (b->isPilot) now[b] = b->transform().position().y;
      for (const auto& [b, y] : bombs)
        if (!now.count(b) && y > PathClass::YToCellCenterY(8.5f)) ++outcome.bombHits;
      bombs = std::move(now);
      for (GoodPilotBase* p : host.world().FindAll<GoodPilotBase>())
        if (p->_phase != GOOD_PILOT_PHASE::MOVE && !planes[p]) {
          planes[p] = true;
          ++outcome.planesTapped;
        }
      for (Frog* f : host.world().FindAll<Frog>()) {
        if (!frogs.count(f)) ++outcome.frogs;
        if (f->_phase == FROG_PHASE::SPECIAL_START && !frogs[f]) ++outcome.frogMeals;
        frogs[f] = frogs[f] || f->_phase == FROG_PHASE::SPECIAL_START;
      }
      outcome.ended = GameLogic::phase() == GAME_PHASE::END_LEVEL;
    }
    outcome.won = outcome.ended && GameLogic::_this->_win;
    outcome.kills = GameLogic::killEnemyCount();
    return outcome;
  }
};

TEST_F(AlliesWholeBattle, TheBotTapsTheAlliedPlanesAndTheirBombsPayBack) {
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome played = Play("allies_pilots.txt", seed);
    EXPECT_TRUE(played.won);
    EXPECT_GT(played.planesTapped, 0);
    EXPECT_GT(played.bombHits, 0);
  }
}

TEST_F(AlliesWholeBattle, ALevelWithAFrogIsStillWon) {
  int meals = 0;
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome played = Play("allies_frog.txt", seed);
    EXPECT_TRUE(played.won);
    EXPECT_GT(played.frogs, 0);
    meals += played.frogMeals;
  }
  EXPECT_GT(meals, 0);
}

TEST_F(AlliesWholeBattle, AnAirstrikeFromItsButtonKillsACrowd) {
  int bombed = 0;
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome played = Play("allies_crowd.txt", seed, [] {
      Kelto_Progress::AddPoints(23, 1000);
      Upgrade::AddSpec(0, 1 - Upgrade::GetSpec(0));
    });
    EXPECT_TRUE(played.won);
    EXPECT_EQ(0, Upgrade::GetSpec(0));
    // The airstrike's kills are taken off the kill count: all twelve walkers died, some of
    // them under the bombs (the fighters get most of a crowd before the bombs come down).
    bombed += 12 - played.kills;
  }
  EXPECT_GT(bombed, 0);
}

TEST_F(AlliesWholeBattle, WithTheAirstrikeOpenButNoChargeLeftTheBotFightsOn) {
  // An empty power-up's button opens the shop's offer, which pauses the battle: the bot leaves
  // it alone and wins with its fighters.
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome played = Play("allies_crowd.txt", seed, [] {
      Kelto_Progress::AddPoints(23, 1000);
      Upgrade::AddSpec(0, -Upgrade::GetSpec(0));
    });
    EXPECT_TRUE(played.won);
    EXPECT_EQ(0, Upgrade::GetSpec(0));
  }
}

TEST_F(AlliesWholeBattle, OnTheFirstAidLevelTheBotPressesTheHighlightedButtonAndWins) {
  // Level 16 teaches first aid: its bags start hurt, and the first enemy brings the highlight
  // with two free charges of a power-up still locked.
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    const Outcome played = Play("allies_frog.txt", seed, {}, CONST::FIRS_AID_LEVEL_NUMBER);
    EXPECT_TRUE(played.won);
    EXPECT_GT(played.healed, 0);
    EXPECT_GE(Upgrade::GetSpec(2), 0);  // unlocked for good
  }
}

}  // namespace
