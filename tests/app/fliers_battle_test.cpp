// Whole battles against the fliers, headless: on a box-points level and on a level of birds the
// bot wins on several seeds (shooting every crate with its own fighter and tapping the hovering
// birds down) and nobody playing loses. The shipped battle scene has the fliers' templates with
// every clip their kinds play, and the data check accepts level files with every flier kind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/data_tools.h"
#include "app/scenes.h"
#include "art/figure_art.h"
#include "battle/battle_scene.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "data_root.h"
#include "economy/progress_reset.h"
#include "enemies/aero_enemy.h"
#include "enemies/bird_enemy.h"
#include "enemies/sturdly_fellow_click.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/storage/paths.h"
#include "fixture_battle.h"

namespace {

// Each battle goes through Run, which clears the progress, seeds the random numbers, loads a
// fixture level and plays it to its end phase or the time limit, then hands an Outcome to the
// test. GameLogic, the progress and the random state are global and outlive a battle, so Run
// resets progress and seed before loading, and the fixture cleans up after the test. The shipped
// scene is not played: its templates are instantiated and their components inspected. The data
// check needs no battle.
constexpr int kLevelId = 12;  // a level with no tutorial hint
// A cap in game time, not on the clock: PlayToEnd turns it into a frame count, so at 60 frames a
// second it would be 240 * 60 = 14400 frames.
constexpr float kLevelSeconds = 240;

void BuildWholeBattle(engine::Scene& scene) {
  BattleFigures f = FixtureBattleFigures();
  f.enemies.fliers.aeroEnemy = "fliers_box";
  f.enemies.fliers.intelligent = f.enemies.fliers.elusive = "fliers_bird_plain";
  f.enemies.fliers.sturdyFellow = "fliers_bird";
  BuildGameBattleScene(scene, f);
}

// The defaults are also what a battle that failed to load or ran out of time reports, so check
// ended before reading a false win as a loss.
struct Outcome {
  bool ended = false;
  bool win = false;
  float boxPoints = 0;
  int elementTaps = 0;
};

class FliersBattle : public testing::Test {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  Outcome Run(const std::string& level, std::uint32_t seed, const Bot::Options* options) {
    ResetAllProgress();
    // Seeded before the scene loads, so that random draws made while loading repeat as well.
    engine::Random::InitState(seed);
    Outcome out;
    if (!LoadFixtureBattle(host, BuildWholeBattle, kLevelId, level)) {
      // The ASSERT macros return void and cannot stand in a function with a result, so the failure
      // is added by hand and the default Outcome goes back.
      ADD_FAILURE() << "the battle did not load";
      return out;
    }
    std::optional<Bot> bot;
    if (options) bot.emplace(*options);
    // A null bot makes PlayToEnd run the frames with no one acting, which is the nobody-playing
    // case.
    out.ended = PlayToEnd(host, bot ? &*bot : nullptr, kLevelSeconds);
    if (out.ended) {
      out.win = GameLogic::_this->_win;
      out.boxPoints = GameLogic::currentBoxPoints();
    }
    if (bot) out.elementTaps = bot->stats().elementTaps;
    return out;
  }

  engine::TestHost host;
};

TEST_F(FliersBattle, TheBotWinsTheBoxLevelWithTheRightFightersAndNobodyPlayingLosesIt) {
  const Bot::Options playing;
  for (const std::uint32_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    const Outcome won = Run("fliers_boxes.txt", seed, &playing);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    EXPECT_GE(won.boxPoints, 25);
  }
  const Outcome idle = Run("fliers_boxes.txt", 11, nullptr);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
  EXPECT_FLOAT_EQ(0, idle.boxPoints);
}

TEST_F(FliersBattle, TheBotWinsTheBirdLevelTappingHoveringBirdsAndNobodyPlayingLosesIt) {
  const Bot::Options playing;
  // Summed over the seeds, because one battle may be won without a tap: counts of 0, 2 and 0 would
  // still pass.
  int taps = 0;
  for (const std::uint32_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    const Outcome won = Run("fliers_birds.txt", seed, &playing);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    taps += won.elementTaps;
  }
  EXPECT_GT(taps, 0);
  const Outcome idle = Run("fliers_birds.txt", 11, nullptr);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
}

TEST_F(FliersBattle, TheShippedBattleSceneHasTheFliersWithEveryClipTheirKindsPlay) {
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  RegisterScenes();
  host.world().LoadScene(std::string(kBattleSceneName));
  ASSERT_TRUE(GameLogic::inGame());
  const engine::Template* crate = Prefabs::enemyPrefab(21);
  ASSERT_NE(nullptr, crate);
  engine::Object& box = host.world().Instantiate(*crate);
  auto* aero = box.GetComponent<AeroEnemy>();
  ASSERT_NE(nullptr, aero);
  EXPECT_TRUE(aero->box);
  ASSERT_TRUE(aero->deathSound);
  EXPECT_EQ("crate_crack", aero->deathSound->name);
  // Each crate's face is a look of the drawing at the offset its kind's texture offset picks.
  const auto art = FigureArtLibrary::Get("aero_enemy");
  ASSERT_TRUE(art);
  for (int id = 0; id < 6; ++id) {
    const engine::Vec2 face = AeroEnemy::FaceOffset(id);
    if (face == engine::Vec2{}) continue;  // the drawing's own look
    // The offset picked by id must equal the one the drawing keeps under that kind's name, so
    // changing either alone fails here.
    const FigureLook* look = art->Look(AeroEnemy::kKindNames[id]);
    ASSERT_NE(nullptr, look) << AeroEnemy::kKindNames[id];
    EXPECT_EQ(face, look->offset);
  }
  // The numbers in clips index animLength and _animName alike, so a clip of length 0 is reported
  // by its name.
  struct Case {
    ENEMY_TYPE type;
    std::vector<int> clips;
    bool tapTarget;
  };
  using A = BirdEnemy;
  const Case cases[] = {
      {ENEMY_TYPE::INTELLIGENT, {A::MOV, A::MOV2, A::AT, A::AT_LOOP, A::DEATH_CLIP}, false},
      {ENEMY_TYPE::ELUSIVE, {A::MOV, A::MOV2, A::AT, A::AT_LOOP, A::DEATH_CLIP}, false},
      {ENEMY_TYPE::STURDY_FELLOW,
       {A::MOV, A::SPC_START, A::SPC_LOOP, A::SPC_END, A::AT, A::AT_LOOP, A::DEATH_CLIP},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)));
    const engine::Template* t = Prefabs::enemyPrefab(static_cast<int>(c.type));
    ASSERT_NE(nullptr, t);
    engine::Object& made = host.world().Instantiate(*t);
    auto* bird = made.GetComponent<BirdEnemy>();
    ASSERT_NE(nullptr, bird);
    for (int clip : c.clips) EXPECT_GT(bird->animLength[clip], 0) << BirdEnemy::_animName[clip];
    // Checked both ways: the sturdy fellow must have the click component on itself or a child, and
    // the other two must not.
    EXPECT_EQ(c.tapTarget, made.GetComponentInChildren<SturdlyFellowClick>() != nullptr);
    ASSERT_TRUE(bird->deathSound && bird->attackSound && bird->specSound);
    EXPECT_EQ("bird_death", bird->deathSound->name);
    EXPECT_EQ("bird_dive", bird->attackSound->name);
    EXPECT_EQ("bird_flap", bird->specSound->name);
  }
}

TEST(FliersCheck, LevelFilesWithEveryFlierKindPassTheDataCheck) {
  // The level written out here has all six crate kinds and bird lines of different lengths:
  // INTELLIGENT with one value, ELUSIVE with three and STURDY_FELLOW with four.
  ExpectDataCheckPasses(
      {"fliers_boxes.txt", "fliers_birds.txt"},
      {"PLANTS\nPEPPER TOMATO CORN\nSHELF_POSITIONS\n4 3 5\nENEMY_APPEARANCE\nBOX_PEPPER 3\n"
       "BOX_CUCUMBER 3\nBOX_TOMATO 3\nBOX_SUNFLOWER 3\nBOX_PEAS 3\nBOX_CORN 3\nINTELLIGENT 2\n"
       "ELUSIVE 2 0 True\nSTURDY_FELLOW 2 0 False 1.2\nBOSS_TYPE\nNONE\nBOX_POINTS\n15\n"});
}

}  // namespace
