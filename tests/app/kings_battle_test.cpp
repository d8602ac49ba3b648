// The King and Zombopoleon in whole battles, headless, in the shipped battle scene with their
// templates: the bot beats each on its kill level (the boss dies, and its achievement is
// reached) and on a retreat level (the boss retreats, and no achievement), on several seeds;
// with nobody playing, their levels are lost. The shipped templates carry every clip and sound
// the bosses play, and the shipped intro still plays: its King drops in once the waves are in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../engine/scratch_folder.h"
#include "../support/fixture_figures.h"
#include "app/bot.h"
#include "app/data_tools.h"
#include "app/scenes.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "data_root.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/enemy_effect.h"
#include "enemies/king_boss.h"
#include "enemies/kings_templates.h"
#include "enemies/zombopoleon.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/storage/paths.h"
#include "fixture_battle.h"

namespace {

constexpr float kLevelSeconds = 240;

BattleFigures TestFigures() {
  BattleFigures f = FixtureBattleFigures();
  f.enemies.bosses.boss = "enemies_boss";
  f.enemies.bosses.frog = "enemies_frog";
  f.enemies.kings.king = "enemies_king";
  f.enemies.kings.zombopoleon = "enemies_zombopoleon";
  return f;
}

void BuildTestBattle(engine::Scene& scene) {
  BuildGameBattleScene(scene, TestFigures());
}

struct KingsLevel {
  const char* file;
  int levelId;
  bool dies;
  ACHIEVEMENT achievement;
};

class KingsBattle : public testing::Test {
 protected:
  void SetUp() override { ResetAllProgress(); }
  void TearDown() override {
    GameLogic::hooks = {};
    ResetAllProgress();
  }

  void Load(const KingsLevel& level) {
    ASSERT_TRUE(LoadFixtureBattle(host, BuildTestBattle, level.levelId, level.file));
  }
  // Runs the battle to its end phase (or the time limit), the bot playing when given; notes
  // the boss's last phase before the end.
  bool Play(Bot* bot) {
    return PlayToEnd(host, bot, kLevelSeconds, [this] {
      if (BaseEnemy* boss = Enemies::_this ? Enemies::_this->_boss.get() : nullptr) {
        if (auto* king = dynamic_cast<KingBoss*>(boss)) lastPhase = static_cast<int>(king->_phase);
        if (auto* z = dynamic_cast<Zombopoleon*>(boss)) lastPhase = static_cast<int>(z->_phase);
      }
    });
  }

  engine::TestHost host;
  int lastPhase = -1;
};

const KingsLevel kKingDies{"boss_king.txt", 3 * 30 + 29, true, ACHIEVEMENT::KING};
const KingsLevel kKingRetires{"boss_king.txt", 3 * 30 + 9, false, ACHIEVEMENT::KING};
const KingsLevel kZombopoleonDies{"boss_zombopoleon.txt", 2 * 30 + 29, true,
                                  ACHIEVEMENT::ZOMBOPOLEON};
const KingsLevel kZombopoleonRetires{"boss_zombopoleon.txt", 2 * 30 + 19, false,
                                     ACHIEVEMENT::ZOMBOPOLEON};

TEST_F(KingsBattle, TheShippedTemplatesCarryEveryClipAndSoundTheBossesPlay) {
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  RegisterScenes();
  host.world().LoadScene(std::string(kBattleSceneName));
  ASSERT_TRUE(GameLogic::inGame());
  const engine::Template* kingTemplate = Prefabs::bossPrefab(kings_templates::kKingSlot);
  const engine::Template* zTemplate = Prefabs::bossPrefab(kings_templates::kZombopoleonSlot);
  ASSERT_TRUE(kingTemplate && *kingTemplate);
  ASSERT_TRUE(zTemplate && *zTemplate);
  auto* king = host.world().Instantiate(*kingTemplate).GetComponent<KingBoss>();
  ASSERT_NE(nullptr, king);
  EXPECT_TRUE(king->talks);
  EXPECT_TRUE(king->bulletPosition && king->bulletPrefab);
  for (size_t i = 0; i < KingBoss::_animName.size(); ++i)
    EXPECT_GT(king->animLength[i], 0) << KingBoss::_animName[i];
  const auto recipe = [](const std::string& name) {
    return std::filesystem::exists(std::filesystem::path(MF_SOURCE_DATA_DIR) / "sounds" /
                                   (name + ".json"));
  };
  for (const auto& sound : king->sounds) {
    ASSERT_TRUE(sound);
    EXPECT_TRUE(recipe(sound->name)) << sound->name;
  }
  auto* z = host.world().Instantiate(*zTemplate).GetComponent<Zombopoleon>();
  ASSERT_NE(nullptr, z);
  EXPECT_TRUE(z->talks);
  EXPECT_TRUE(z->ball && z->stars && z->boomFx && z->bullet && z->boomSound);
  for (size_t i = 0; i < Zombopoleon::_animName.size(); ++i)
    EXPECT_GT(z->animLength[i], 0) << Zombopoleon::_animName[i];
  for (const auto& sound : z->sounds) {
    ASSERT_TRUE(sound);
    EXPECT_TRUE(recipe(sound->name)) << sound->name;
  }
  EXPECT_TRUE(recipe(z->boomSound->name));
  // The balls leave from the cannon's mouth, left of Zombopoleon and above his feet, and the
  // orb from the King's raised hand, as the shipped figures pose them.
  host.RunFrames(1);
  const engine::Vec3 feet = z->transform().position();
  const engine::Vec3 muzzle = z->boomFx->transform().position();
  EXPECT_LT(muzzle.x, feet.x - 0.5f);
  EXPECT_GT(muzzle.y, feet.y + 0.3f);
  const engine::Vec3 hand = king->bulletPosition->transform().position();
  EXPECT_LT(hand.x, king->transform().position().x);
  EXPECT_GT(hand.y, king->transform().position().y + 0.5f);
}

// A person shoots the King as he raises his orb or his foot, ahead of any walker not yet at the
// bags; the hidden
// intro King and an idle King are scored as any boss.
TEST_F(KingsBattle, TheBotShootsTheKingFirstWhileHeAimsOrStamps) {
  Load(kKingDies);
  host.RunFrames(2);
  auto* king = dynamic_cast<KingBoss*>(Enemies::_this->_boss.get());
  ASSERT_NE(nullptr, king);
  const struct {
    KING_PHASE phase;
    bool hidden;
    bool first;
  } cases[] = {{KING_PHASE::IDLE, false, false},     {KING_PHASE::CRY, false, false},
               {KING_PHASE::AIM_START, false, true}, {KING_PHASE::AIM_LOOP, false, true},
               {KING_PHASE::SPECIAL, false, true},   {KING_PHASE::ATTACK_END, false, false},
               {KING_PHASE::AIM_LOOP, true, false}};
  for (const auto& c : cases) {
    king->_phase = c.phase;
    king->mustFall = c.hidden;
    const std::optional<float> score = Bot::KingsBossScore(*king);
    EXPECT_EQ(c.first, score.has_value()) << static_cast<int>(c.phase);
    if (score) {
      EXPECT_GT(*score, 20 - 4 + 4 * 2 + 2);  // above a pair short of the bags
    }
  }
  king->mustFall = false;
}

// The data check takes the levels of both bosses, the intro's hidden King's among them.
TEST(KingsLevelsCheck, TheKingAndZombopoleonFixturesPassTheDataCheck) {
  ExpectDataCheckPasses({"boss_king.txt", "boss_king_intro.txt", "boss_zombopoleon.txt"});
}

class BotKingsBattle : public KingsBattle,
                       public testing::WithParamInterface<std::tuple<KingsLevel, int>> {};

TEST_P(BotKingsBattle, TheBotBeatsTheBossWhichDiesOrRetreatsByLevel) {
  const auto& [level, seed] = GetParam();
  engine::Random::InitState(static_cast<std::uint32_t>(seed));
  Load(level);
  Bot bot;
  ASSERT_TRUE(Play(&bot)) << "the battle did not end";
  ASSERT_TRUE(GameLogic::_this->_win);
  BaseEnemy* boss = Enemies::_this->_boss.get();
  ASSERT_NE(nullptr, boss);
  EXPECT_LE(boss->health(), 0);
  if (dynamic_cast<KingBoss*>(boss)) {
    EXPECT_EQ(static_cast<int>(level.dies ? KING_PHASE::DEATH_END : KING_PHASE::RETIRE), lastPhase);
  } else {
    EXPECT_EQ(static_cast<int>(level.dies ? ZOMBOPOLEON_PHASE::DEATH : ZOMBOPOLEON_PHASE::RETIRE),
              lastPhase);
  }
  const float reached = level.dies ? 100 : 0;
  EXPECT_FLOAT_EQ(reached, Kelto_Progress::GetAchievementProgress(level.achievement));
  EXPECT_EQ(level.dies ? 1 : 0,
            std::count(Kelto_Progress::newAchievements.begin(),
                       Kelto_Progress::newAchievements.end(), level.achievement));
}

INSTANTIATE_TEST_SUITE_P(Levels, BotKingsBattle,
                         testing::Combine(testing::Values(kKingDies, kKingRetires, kZombopoleonDies,
                                                          kZombopoleonRetires),
                                          testing::Values(1, 2, 3)));

class IdleKingsBattle : public KingsBattle, public testing::WithParamInterface<KingsLevel> {};

TEST_P(IdleKingsBattle, WithNobodyPlayingTheBossesLevelIsLost) {
  Load(GetParam());
  ASSERT_TRUE(Play(nullptr)) << "the battle did not end";
  EXPECT_FALSE(GameLogic::_this->_win);
  EXPECT_GT(Enemies::_this->_boss->health(), 0);
  EXPECT_FLOAT_EQ(0, Kelto_Progress::GetAchievementProgress(GetParam().achievement));
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleKingsBattle, testing::Values(kKingDies, kZombopoleonDies));

// The shipped intro: the King waits hidden while the waves come, then drops in; the intro is
// made to be lost, and it still ends.
TEST_F(KingsBattle, TheShippedIntrosKingDropsInOnceItsWavesAreIn) {
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  RegisterScenes();
  GameLogic::_levelLocationNumber = -31;
  host.world().LoadScene(std::string(kBattleSceneName));
  ASSERT_TRUE(GameLogic::inGame());
  Bot bot;
  bool hidden = false, fell = false;
  const int frames = static_cast<int>(kLevelSeconds / host.frameSeconds());
  for (int i = 0; i < frames && GameLogic::phase() != GAME_PHASE::END_LEVEL; ++i) {
    bot.Step();
    host.RunFrames(1);
    auto* king = Enemies::_this ? dynamic_cast<KingBoss*>(Enemies::_this->_boss.get()) : nullptr;
    if (!king) continue;
    if (king->mustFall) {
      hidden = true;
      EXPECT_FALSE(king->enabled());
      EXPECT_FLOAT_EQ(king->healthMax(), king->health());  // out of every reach
    } else if (hidden && king->_phase == KING_PHASE::FALL) {
      fell = true;
    }
  }
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(fell);
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
}

}  // namespace
