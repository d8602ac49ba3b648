// Whole battles against the special walkers, headless: on a level of each kind the bot wins on
// several seeds and nobody playing loses; on a kamikaze level the bot's taps on the lit wicks
// cost the bags fewer points than the same level played without those taps. The data check
// accepts level files with every special kind and the kamikaze section.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/data_tools.h"
#include "app/scenes.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/prefabs.h"
#include "data_root.h"
#include "economy/progress_reset.h"
#include "enemies/enemies_scene.h"
#include "enemies/gravedigger.h"
#include "enemies/plate_enemy.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/storage/paths.h"
#include "fixture_battle.h"
#include "forces/base_plant.h"
#include "forces/fertilizer.h"
#include "forces/forces_scene.h"
#include "forces/plant_control.h"

namespace {

constexpr int kLevelId = 12;  // a level with no tutorial hint
constexpr float kLevelSeconds = 240;

enemies_scene::Figures WalkerFigures() {
  enemies_scene::Figures f = FixtureWalkerFigures();
  f.special.gravedigger = f.special.seniorGravedigger = "walkers_carrier";
  f.special.shuffler = "walkers_shuffler";
  f.special.kamikaze = "walkers_kamikaze";
  f.special.pyrotechnist = "walkers_pyro";
  f.special.plate = f.special.rocket = "walkers_thing";
  return f;
}

void BuildWholeBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, {FixtureFighterFigures(), WalkerFigures(), {}});
}

struct Outcome {
  bool ended = false;
  bool win = false;
  int bagsLost = 0;  // health the bags lost
  int elementTaps = 0;
};

class SpecialWalkersBattle : public testing::Test {
 protected:
  // Every battle starts from a first run's wallet, upgrades and progress, whatever ran before.
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  Outcome Run(const std::string& level, std::uint32_t seed, const Bot::Options* options) {
    ResetAllProgress();
    engine::Random::InitState(seed);
    Outcome out;
    if (!LoadFixtureBattle(host, BuildWholeBattle, kLevelId, level)) {
      ADD_FAILURE() << "the battle did not load";
      return out;
    }
    std::optional<Bot> bot;
    if (options) bot.emplace(*options);
    int bagHealth = -1;
    out.ended = PlayToEnd(host, bot ? &*bot : nullptr, kLevelSeconds, [&] {
      if (GameLogic::phase() != GAME_PHASE::PLAY) return;
      int now = 0;
      for (int b = 0; b < 2; ++b)
        if (const Fertilizer* bag = Fertilizer::At(b)) now += bag->_health;
      if (bagHealth < 0) bagHealth = now;
      out.bagsLost = bagHealth - now;
    });
    out.win = out.ended && GameLogic::_this->_win;
    if (bot) out.elementTaps = bot->stats().elementTaps;
    return out;
  }

  engine::TestHost host;
};

class EveryKind : public SpecialWalkersBattle, public testing::WithParamInterface<const char*> {};

TEST_P(EveryKind, TheBotWinsOnSeveralSeedsAndNobodyPlayingLoses) {
  const Bot::Options playing;
  for (const std::uint32_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    const Outcome won = Run(GetParam(), seed, &playing);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
  }
  const Outcome idle = Run(GetParam(), 11, nullptr);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryKind,
                         testing::Values("walkers_gravediggers.txt", "walkers_shuffler.txt",
                                         "walkers_kamikaze.txt", "walkers_pyrotechnist.txt"));

TEST_F(SpecialWalkersBattle, TappingTheLitWicksSavesTheBags) {
  // A player who never shoots and only taps the lit wicks, against one who does nothing.
  Bot::Options tapsOnly;
  tapsOnly.shoot = false;
  for (const std::uint32_t seed : {21u, 22u, 23u}) {
    SCOPED_TRACE(seed);
    const Outcome tapped = Run("walkers_kamikaze.txt", seed, &tapsOnly);
    const Outcome idle = Run("walkers_kamikaze.txt", seed, nullptr);
    EXPECT_GT(tapped.elementTaps, 0);
    EXPECT_LT(tapped.bagsLost, idle.bagsLost);
  }
}

// A standing gravestone is worth a round only while it hides a walker from a fighter.
TEST_F(SpecialWalkersBattle, TheBotShootsAGravestoneOnlyWhenItBlocksAWalker) {
  engine::SetDataRoot(MF_TEST_DATA_DIR);
  engine::SceneRegistry::Register(std::string(kBattleSceneName), -1, BuildWholeBattle);
  GameLogic::_levelLocationNumber = kLevelId;
  host.world().LoadScene(std::string(kBattleSceneName));
  (*&GameLogic::_this->allLevels->location1)[kLevelId] = "levels/walkers_shuffler.txt";
  for (int i = 0; i < 600 && GameLogic::phase() != GAME_PHASE::PLAY; ++i) host.RunFrames(1);
  Enemies::_this->SetEnabled(false);  // only the test's own enemies
  ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  const PlantControl* line = PlantControl::_this.get();
  ASSERT_TRUE(line && line->plant(0));
  const engine::Vec3 mouth = line->plant(0)->MouthPosition();

  auto make = [&](ENEMY_TYPE type, engine::Vec3 at) -> BaseEnemy& {
    engine::Object& o =
        host.world().Instantiate(*Prefabs::enemyPrefab(static_cast<int>(type)), nullptr, at);
    return *o.GetComponent<BaseEnemy>();
  };
  // A plate standing on the fighter's line, four cells out.
  auto& digger = dynamic_cast<Gravedigger&>(make(ENEMY_TYPE::GRAVEDIGGER, {20, 0, 0}));
  host.RunFrames(1);
  PlateEnemy& plate = *digger.plate;
  plate.node = std::make_shared<Node>(5, 3, nullptr);
  plate.object().SetParent(nullptr, true);
  const engine::Vec3 stand = mouth + engine::Vec3(4 * CONST::CELL_SIZE.x, -0.4f, 0);
  plate.transform().SetPosition(stand);
  plate._phase = PLATE_PHASE::STAY;
  host.RunFrames(1);
  std::vector<const BaseEnemy*> targets{&plate};
  EXPECT_TRUE(Bot::IsObstacle(plate));
  EXPECT_FALSE(Bot::ObstacleScore(plate, targets));  // nobody behind it
  // A walker further out on the same line: now the plate is in the way.
  const engine::Vec2 centre = plate.GetCollider().center();
  const engine::Vec2 beyond = centre + (centre - mouth.xy());
  BaseEnemy& walker = make(ENEMY_TYPE::SHUFFLER, {beyond.x, beyond.y - 0.3f, 0});
  host.RunFrames(1);
  targets.push_back(&walker);
  EXPECT_TRUE(Bot::ObstacleScore(plate, targets));
  // In front of the plate (nearer the fighters), the walker is in the open.
  walker.transform().SetPosition({centre.x - 1.5f * CONST::CELL_SIZE.x, beyond.y - 0.3f, 0});
  host.RunFrames(1);
  EXPECT_FALSE(Bot::ObstacleScore(plate, targets));
}

TEST(SpecialWalkersCheck, LevelFilesWithEverySpecialKindAndTheKamikazeSectionPassTheDataCheck) {
  ExpectDataCheckPasses(
      {"walkers_gravediggers.txt", "walkers_shuffler.txt", "walkers_kamikaze.txt",
       "walkers_pyrotechnist.txt"},
      {"PLANTS\nSUNFLOWER_AG CORN NONE\nSHELF_POSITIONS\n4 3 5\nKAMIKAZE_PARAMETER\n0 0 0\n"
       "ENEMY_APPEARANCE\nGRAVEDIGGER 3\nSENIOR_GRAVEDIGGER 4 0.5\nSHUFFLER 2\nKAMIKAZE 2\n"
       "PYROTECHNIST 3\nENEMY_LOOP_APPEARANCE\nKAMIKAZE 6\nBOSS_TYPE\nNONE\n"});
}

}  // namespace
