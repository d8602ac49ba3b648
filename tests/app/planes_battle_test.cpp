// Whole battles against the enemy planes and the Captain, headless, in the shipped battle scene:
// the bot wins a plane level on several seeds and nobody playing loses it; the bot beats the
// Captain on a retreat level (his "retire" clip, then the win, no achievement) and on his kill
// level ("death", then the win and the CAPTAIN achievement), and an idle player loses to his
// planes' paratroopers and his walkers. The shipped scene carries both planes and the Captain
// with every clip and sound they play, and the data check accepts level files with the planes
// and the descent section.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/data_tools.h"
#include "app/scenes.h"
#include "art/figure_renderer.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "data_root.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/captain.h"
#include "enemies/pilot.h"
#include "enemies/red_baron.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/storage/paths.h"
#include "fixture_battle.h"

namespace {

constexpr float kLevelSeconds = 300;
constexpr int kPlaneLevel = 12;  // a level with no tutorial hint

void BuildTestBattle(engine::Scene& scene) {
  BattleFigures f = FixtureBattleFigures();
  f.enemies.bosses.boss = "enemies_boss";
  f.enemies.planes.pilot = f.enemies.planes.baron = "planes_plane";
  BuildGameBattleScene(scene, f);
}

struct Outcome {
  bool ended = false;
  bool win = false;
  int planesDown = 0;        // planes the bot shot down
  bool captainClip = false;  // the Captain's fall clip was playing when the battle ended
};

class PlanesBattle : public testing::Test {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  Outcome Run(const std::string& level, int levelId, std::uint32_t seed, bool playing,
              const char* fallClip = nullptr) {
    ResetAllProgress();
    engine::Random::InitState(seed);
    Outcome out;
    if (!LoadFixtureBattle(host, BuildTestBattle, levelId, level)) {
      ADD_FAILURE() << "the battle did not load";
      return out;
    }
    std::optional<Bot> bot;
    if (playing) bot.emplace();
    std::vector<engine::Ref<PilotBase>> falling;
    out.ended = PlayToEnd(host, bot ? &*bot : nullptr, kLevelSeconds, [&] {
      for (PilotBase* plane : host.world().FindAll<PilotBase>())
        if (plane->health() <= 0 && std::none_of(falling.begin(), falling.end(),
                                                 [&](const auto& r) { return r.get() == plane; }))
          falling.emplace_back(plane);
      if (fallClip)
        if (const Captain* captain = Captain::_this.get())
          out.captainClip = captain->health() <= 0 && captain->anim->IsPlaying(fallClip);
    });
    out.win = out.ended && GameLogic::_this->_win;
    out.planesDown = static_cast<int>(falling.size());
    return out;
  }

  engine::TestHost host;
};

TEST_F(PlanesBattle, TheBotShootsThePlanesDownAndWinsOnSeveralSeeds) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const Outcome won = Run("planes_pilots.txt", kPlaneLevel, seed, true);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    EXPECT_TRUE(won.win);
    EXPECT_GE(won.planesDown, 3);
  }
}

TEST_F(PlanesBattle, WithNobodyPlayingTheParatroopersTakeTheBags) {
  const Outcome idle = Run("planes_pilots.txt", kPlaneLevel, 1, false);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
}

struct CaptainLevel {
  int levelId;
  const char* clip;
  bool achievement;
};
class CaptainBattle : public PlanesBattle, public testing::WithParamInterface<CaptainLevel> {};

// The retreat level ends with "retire", the kill level with "death", each followed by the win.
TEST_P(CaptainBattle, TheBotBeatsTheCaptainAndTheWinFollowsHisFall) {
  const CaptainLevel& c = GetParam();
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const Outcome won = Run("planes_captain.txt", c.levelId, seed, true, c.clip);
    ASSERT_TRUE(won.ended) << "the battle did not end";
    ASSERT_TRUE(won.win);
    EXPECT_TRUE(won.captainClip);
    EXPECT_LE(Captain::_this->health(), 0);
    EXPECT_FLOAT_EQ(c.achievement ? 100 : 0,
                    Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::CAPTAIN));
  }
}

TEST_P(CaptainBattle, WithNobodyPlayingTheCaptainsSideWins) {
  const Outcome idle = Run("planes_captain.txt", GetParam().levelId, 1, false);
  ASSERT_TRUE(idle.ended) << "the battle did not end";
  EXPECT_FALSE(idle.win);
  EXPECT_GT(Captain::_this->health(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, CaptainBattle,
                         testing::Values(CaptainLevel{9, "retire", false},
                                         CaptainLevel{29, "death", true}));

TEST_F(PlanesBattle, TheShippedSceneHasBothPlanesAndTheCaptainWithTheirClipsAndSounds) {
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  RegisterScenes();
  host.world().LoadScene(std::string(kBattleSceneName));
  ASSERT_TRUE(GameLogic::inGame());
  for (ENEMY_TYPE type : {ENEMY_TYPE::PILOT, ENEMY_TYPE::RED_BARON}) {
    const engine::Template* t = Prefabs::EnemyTemplate(type);
    ASSERT_NE(nullptr, t);
    auto* plane = host.world().Instantiate(*t).GetComponent<PilotBase>();
    ASSERT_NE(nullptr, plane);
    EXPECT_EQ(type == ENEMY_TYPE::PILOT, dynamic_cast<Pilot*>(plane) != nullptr);
    EXPECT_EQ(type == ENEMY_TYPE::RED_BARON, dynamic_cast<RedBaron*>(plane) != nullptr);
    for (size_t i = 0; i < PilotBase::_animName.size(); ++i)
      EXPECT_GT(plane->animLength[i], 0) << PilotBase::_animName[i];
    ASSERT_TRUE(plane->deathSound && plane->dropSound);
    EXPECT_EQ("plane_dive", plane->deathSound->name);
    // From half health the enemy base moves the picture a quarter across: the battered look.
    ASSERT_TRUE(plane->smr && plane->smr->SetLook("hurt"));
    EXPECT_EQ(engine::Vec2(0.25f, 0), plane->smr->textureOffset);
  }
  const engine::Template* boss = Prefabs::bossPrefab(1);
  ASSERT_NE(nullptr, boss);
  auto* captain = host.world().Instantiate(*boss).GetComponent<Captain>();
  ASSERT_NE(nullptr, captain);
  for (size_t i = 0; i < Captain::_animName.size(); ++i)
    EXPECT_GT(captain->animLength[i], 0) << Captain::_animName[i];
  for (const auto& sound : captain->sounds) EXPECT_TRUE(sound);
  // The four damage looks are the four cells of the picture's 2 x 2 atlas, reached by the
  // Captain's own shifts.
  ASSERT_TRUE(captain->smr);
  engine::Vec2 cell;
  int look = 1;
  for (const char* name : {"dmg1", "dmg2", "dmg3"}) {
    cell += Captain::LookShift(look++);
    ASSERT_TRUE(captain->smr->SetLook(name)) << name;
    EXPECT_EQ(cell, captain->smr->textureOffset) << name;
  }
}

TEST(PlanesCheck, LevelFilesWithThePlanesAndTheDescentSectionPassTheDataCheck) {
  ExpectDataCheckPasses({"planes_pilots.txt", "planes_captain.txt", "planes_six.txt"});
}

}  // namespace
