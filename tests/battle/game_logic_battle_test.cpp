// The battle controller in the battle scene (headless): the level start and its order, the
// phases, the play timer, restarts, the intro and a level file that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/fixture_levels.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/shelf.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/storage/paths.h"
#include "screens/fog_anim.h"
#include "screens/game_menu.h"

namespace {

// A battle scene whose levels are the test fixtures, prepared up to its first frame.
class Battle : public testing::Test {
 protected:
  // The links a test installs point into the test.
  void TearDown() override { GameLogic::hooks = {}; }

  // Builds the battle scene but runs no frame, so the level start is still to come. A test can
  // therefore install its hooks or change state between Load and the first RunFrames(1), which
  // runs the level start.
  void Load(int levelId, const std::string& file) {
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    RegisterBattleScene();
    _levelId = levelId;
    // The id is static, so it can be set before the scene and its GameLogic object exist.
    GameLogic::_levelLocationNumber = levelId;
    host.world().LoadScene(std::string(kBattleSceneName));  // built at once, between frames
    ASSERT_TRUE(GameLogic::inGame());
    // Must follow LoadScene, because allLevels is reached through the GameLogic instance the scene
    // creates. It is still in time, as the level file is read on the first frame.
    SetFile(file);
  }
  // Points the current level id at a fixture file.
  void SetFile(const std::string& file) { UseFixtureLevel(*logic().allLevels, _levelId, file); }
  GameLogic& logic() { return *GameLogic::_this; }
  GameMenu& menu() { return *logic().gameMenu; }
  // Enters play directly instead of waiting for the drop-in to finish. A failed ASSERT here leaves
  // only this helper, not the calling test.
  void Play() {
    GameLogic::StartLevel();
    ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  }

  engine::TestHost host;
  // Kept from Load so that SetFile can later point the same id at another file, as the broken
  // restart test does.
  int _levelId = 0;
};

}  // namespace

TEST_F(Battle, LevelStartRunsItsStepsInOrder) {
  Load(0, "battle_plain.txt");
  // A popup open from before the level start is closed by it.
  engine::Object& popupObject = host.world().CreateObject("Popup");
  auto& popup = popupObject.AddComponent<GameMenu>();
  popup.popup = true;
  popup.Open();
  // Any value other than ALL will do: it makes the reset visible, which the first hook expects to
  // be done already.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::CORN;

  // Each hook appends its name and checks the state at that very moment, so both the order of the
  // steps and what is ready between them are pinned. The hooks hold references to these locals and
  // run inside RunFrames below.
  std::vector<std::string> steps;
  GameLogic::hooks.resetCarrotBoxes = [&] {
    steps.push_back("carrot boxes");
    EXPECT_EQ(UPGRADE_ENTITY::ALL, Upgrade::tempUpgrade);
    EXPECT_TRUE(Kelto_Progress::WasPlayed(0, 0));
    EXPECT_EQ(2, logic().curentLevel.fog);  // the new level is in place
    EXPECT_EQ(&popup, BaseMenu::activePopupMenu());
  };
  // By this step the popup is closed, the shelf material chosen and the plants known. The level
  // names two plants, and the third slot is filled with NONE.
  GameLogic::hooks.fightersStartLevel = [&](const std::array<PLANT_TYPE, 3>& plants) {
    steps.push_back("fighters");
    EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());
    EXPECT_EQ("shelf_location1", logic().shelfMaterial->texture);
    EXPECT_EQ((std::array<PLANT_TYPE, 3>{PLANT_TYPE::PEAS, PLANT_TYPE::TOMATO, PLANT_TYPE::NONE}),
              plants);
    EXPECT_FLOAT_EQ(1, GameLogic::bonusChanses()->reload);  // not yet normalised
  };
  // Between the fighters and the spawner the bonus weights are divided by their sum and the
  // shelves are made, so the spawner can count on both.
  GameLogic::hooks.spawnerStartLevel = [&] {
    steps.push_back("spawner");
    EXPECT_FLOAT_EQ(0.2f, GameLogic::bonusChanses()->reload);  // 1 of the weights' sum 5
    EXPECT_FALSE(Shelf::all.empty());
  };
  GameLogic::hooks.dropsStartLevel = [&] { steps.push_back("drops"); };
  GameLogic::hooks.bagsInit = [&] {
    steps.push_back("bags");
    EXPECT_EQ(0, GameLogic::levelPoints());  // the score is set after the bags
  };

  host.RunFrames(1);  // the first frame: the level start

  EXPECT_EQ((std::vector<std::string>{"carrot boxes", "fighters", "spawner", "drops", "bags"}),
            steps);
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  EXPECT_EQ(CONST::START_VALUE, GameLogic::levelPoints());
  // The literal pins the constant itself; the line above would still pass if START_VALUE changed.
  EXPECT_EQ(18000, GameLogic::levelPoints());
  EXPECT_EQ(0, GameLogic::killEnemyCount());
  EXPECT_EQ(0, GameLogic::coinsCoins());
  EXPECT_EQ(13, menu().progressIcon);  // no boss, no box points: the progress bar
  EXPECT_TRUE(menu().sliders[1].shown);
  EXPECT_FALSE(menu().earthQuakeButton);
  FogAnim& fog = *logic().fog;
  EXPECT_TRUE(fog.object().activeSelf());
  EXPECT_EQ(2, fog._value);
  auto* music = logic().object().GetComponent<engine::AudioSource>();
  ASSERT_TRUE(music->clip);
  EXPECT_EQ("music_battle", music->clip->name);
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(Battle, PhasesAndTheFacadeDuringABattle) {
  Load(0, "battle_plain.txt");
  host.RunFrames(1);
  EXPECT_TRUE(GameLogic::inGame());
  // isPause means "not in play" here rather than the PAUSE phase: it is true during the drop-in
  // and with no battle loaded, yet false once the level has ended.
  EXPECT_TRUE(GameLogic::isPause());
  EXPECT_TRUE(GameLogic::isStartingLevel());
  EXPECT_FALSE(GameLogic::isEnd());

  // A fresh read of a level, as the end-of-level offers make for its fighters.
  const auto read = GameLogic::GetLevel(0, 0);
  // The read yields either a level or an error, and std::get throws on the wrong one, so the kind
  // is asserted first.
  ASSERT_TRUE(std::holds_alternative<GameLevel>(read));
  EXPECT_EQ(PLANT_TYPE::TOMATO, std::get<GameLevel>(read).plants[1]);

  // Pausing during the drop-in does nothing.
  GameLogic::Pause();
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());

  Play();
  EXPECT_TRUE(menu().object().activeSelf());  // the battle screen opens with play
  EXPECT_FALSE(GameLogic::isPause());
  GameLogic::UnPause();  // nothing in play
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  GameLogic::Pause();
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_TRUE(GameLogic::isPause());
  GameLogic::TogglePause();
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  GameLogic::TogglePause();
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  GameLogic::UnPause();

  // The argument tells a win from a loss. The first accepted call decides the result, so the later
  // GameOver(true) leaves isLose true.
  GameLogic::GameOver(false);
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_FALSE(GameLogic::isPause());
  // A second end is ignored, and so is pausing after the end.
  GameLogic::GameOver(true);
  GameLogic::Pause();
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_TRUE(GameLogic::isLose());
}

TEST_F(Battle, TheEndComesOnlyFromPlay) {
  Load(0, "battle_plain.txt");
  host.RunFrames(1);
  GameLogic::GameOver(true);  // during the drop-in
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  Play();
  GameLogic::GameOver(true);
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_FALSE(GameLogic::isLose());
  EXPECT_EQ("music_win", logic().object().GetComponent<engine::AudioSource>()->clip->name);
}

TEST_F(Battle, ThePlayTimerCountsPlayOnlyAndSpendsALifeAtTenSeconds) {
  Load(0, "battle_plain.txt");
  host.RunFrames(1);
  // Read after the level start and compared relatively, so the test does not depend on how many
  // lives a fresh profile has.
  const int lives = Upgrade::GetLifes();
  // 720 frames are 12 s at 60 per second, longer than the 10 s limit, so a timer that wrongly ran
  // during the drop-in would show up here.
  host.RunFrames(60 * 12);  // the drop-in does not count
  EXPECT_FLOAT_EQ(0, logic()._roundTime);

  Play();
  host.RunFrames(60 * 5);
  GameLogic::Pause();
  host.RunFrames(60 * 20);  // nor does a pause
  GameLogic::UnPause();
  EXPECT_NEAR(5, logic()._roundTime, 0.05f);
  EXPECT_FALSE(GameLogic::lifeSpent());
  EXPECT_EQ(0, host.log().Count("SpendLife"));

  // 5 s were played before the pause; 5 s more reach the limit, and two spare frames absorb
  // rounding in the summed frame times.
  host.RunFrames(60 * 5 + 2);
  EXPECT_TRUE(GameLogic::lifeSpent());
  EXPECT_EQ(lives - 1, Upgrade::GetLifes());
  EXPECT_EQ(1, host.log().Count("SpendLife"));
  // Brings the play time to about 25 s, past a second 10 s span, to show that the life is spent
  // once per level start and not every ten seconds.
  host.RunFrames(60 * 15);
  EXPECT_EQ(1, host.log().Count("SpendLife"));
}

TEST_F(Battle, ARestartFromThePauseScreenStartsAfresh) {
  Load(0, "battle_plain.txt");
  host.RunFrames(1);
  Play();
  // Score, kills, coins, timer and spent life are all moved off their starting values first, so
  // that each reset below proves something.
  GameLogic::AddPoints(-500, "TOMATO SHOT");
  GameLogic::DeathEnemy("Infantry");
  GameLogic::TakeBonus(BONUS_TYPE::COIN_GOLD);
  host.RunFrames(60 * 11);
  ASSERT_TRUE(GameLogic::lifeSpent());
  GameLogic::Pause();

  // Called directly, with no frame run afterwards: the whole reset is done when it returns. True
  // means the level was read and started.
  EXPECT_TRUE(logic().PreStartLevel(false));
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  EXPECT_EQ(18000, GameLogic::levelPoints());
  EXPECT_EQ(0, GameLogic::killEnemyCount());
  EXPECT_EQ(0, GameLogic::coinsCoins());
  EXPECT_FLOAT_EQ(0, logic()._roundTime);
  EXPECT_FALSE(GameLogic::lifeSpent());
}

TEST_F(Battle, ALevelWithABoss) {
  Load(9, "battle_boss.txt");
  host.RunFrames(1);
  EXPECT_EQ(BOSS_TYPE::DEFAULT, GameLogic::bossType());
  EXPECT_FLOAT_EQ(250, GameLogic::GetBossHealth(BOSS_TYPE::DEFAULT));
  EXPECT_FLOAT_EQ(250, GameLogic::GetBossHealth(BOSS_TYPE::TOMATO));  // the level's own wins
  EXPECT_FLOAT_EQ(0.1f, GameLogic::dysonSpeed());
  ASSERT_NE(nullptr, GameLogic::enemyLoopAppearances());
  EXPECT_EQ(2u, GameLogic::enemyLoopAppearances()->size());
  // A boss level uses icon 14 with slider 0, where a plain one uses icon 13 with slider 1.
  EXPECT_EQ(14, menu().progressIcon);
  EXPECT_TRUE(menu().sliders[0].shown);
  EXPECT_FALSE(menu().sliders[1].shown);
}

TEST_F(Battle, ALevelWithoutABossHasNoLoopList) {
  Load(0, "battle_plain.txt");
  host.RunFrames(1);
  EXPECT_EQ(BOSS_TYPE::NONE, GameLogic::bossType());
  // The result is a null pointer, not an empty list, so callers must test it before use.
  EXPECT_EQ(nullptr, GameLogic::enemyLoopAppearances());
  EXPECT_EQ(2u, GameLogic::enemyAppearances()->size());
  // With no boss health in the level, the constant for the requested type is returned; in the boss
  // level above, the file's 250 replaces it for any type asked about.
  EXPECT_FLOAT_EQ(CONST::BOSS_HEALTH(BOSS_TYPE::KING), GameLogic::GetBossHealth(BOSS_TYPE::KING));
  EXPECT_EQ(1u, GameLogic::shelfPositions()->size());
  EXPECT_TRUE(GameLogic::shelfStuffs()->empty());
}

TEST_F(Battle, ACarrotLevelLaysOutOneHiddenMarkPerCarrot) {
  Load(3, "battle_carrot.txt");
  host.RunFrames(1);
  EXPECT_EQ(2, GameLogic::carrotKillCount());
  const auto& marks = menu()._carrotChecks;
  ASSERT_EQ(3u, marks.size());
  // Marks run leftwards in steps of 160: mark i sits at x = -160 * i, so the third is at -320.
  EXPECT_EQ(engine::Vec2(0, -36), marks[0].anchoredPosition);
  EXPECT_EQ(engine::Vec2(-160, -36), marks[1].anchoredPosition);
  EXPECT_EQ(engine::Vec2(-320, -36), marks[2].anchoredPosition);
  EXPECT_FALSE(marks[0].shown);
  EXPECT_FALSE(menu().sliders[1].shown);

  // True records a killed carrot as sprite 0, false a saved one as sprite 1. Marks fill in call
  // order, whatever the outcome.
  GameLogic::SetCarrotKillCount(true);
  GameLogic::SetCarrotKillCount(false);
  EXPECT_TRUE(marks[0].shown);
  EXPECT_EQ(0, marks[0].sprite);
  EXPECT_TRUE(marks[1].shown);
  EXPECT_EQ(1, marks[1].sprite);
  EXPECT_FALSE(marks[2].shown);
  GameLogic::SetCarrotKillCount(true);
  GameLogic::SetCarrotKillCount(true);  // no mark left: ignored
  // Counts killed and saved carrots together: kill, save, kill gives 3, and the fourth call leaves
  // it there.
  EXPECT_EQ(3, menu()._killCarrotNumber);
}

TEST_F(Battle, AppearancesWithoutATemplateAreReportedAtTheLevelStart) {
  Load(0, "battle_plain.txt");
  host.RunFrames(1);
  // The loop list of a level without a boss is dropped, so one INFANTRY is left.
  EXPECT_TRUE(host.log().Contains(
      "levels/battle_plain.txt: no template for enemy type INFANTRY; 1 appearance(s) will be "
      "skipped"));
  // Each missing type gets its own message, and the level still starts without those enemies.
  EXPECT_TRUE(host.log().Contains("no template for enemy type HEAVY_INFANTRY"));
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
}

TEST_F(Battle, TheIntro) {
  Load(-31, "battle_intro.txt");
  EXPECT_EQ(-1, GameLogic::locationNumber());
  EXPECT_EQ(-1, GameLogic::levelNumber());
  host.RunFrames(1);
  EXPECT_EQ(BOSS_TYPE::KING, GameLogic::bossType());
  EXPECT_EQ("shelf_intro", logic().shelfMaterial->texture);
  EXPECT_FALSE(menu().sliders[0].shown);  // the intro shows no bar
  EXPECT_FALSE(menu().sliders[1].shown);

  const int lives = Upgrade::GetLifes();
  Play();
  host.RunFrames(60 * 11);
  // The timer runs in the intro too and sets the raw flag after 10 s, but the public lifeSpent()
  // stays false and no life is taken.
  EXPECT_TRUE(logic()._lifeSpent);
  EXPECT_FALSE(GameLogic::lifeSpent());
  EXPECT_EQ(lives, Upgrade::GetLifes());

  // Set away from ALL so that the reset on leaving the scene can be seen.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::PEAS;
  host.world().UnloadScene(std::string(kBattleSceneName));
  host.RunFrames(1);
  EXPECT_FALSE(GameLogic::inGame());
  // Leaving the intro replaces its id -31 with -1, whereas an ordinary level keeps its id, as the
  // next test shows.
  EXPECT_EQ(-1, GameLogic::levelLocationNumber());
  EXPECT_EQ(UPGRADE_ENTITY::ALL, Upgrade::tempUpgrade);
}

TEST_F(Battle, LeavingAnOrdinaryBattleKeepsTheId) {
  Load(42, "battle_plain.txt");
  host.RunFrames(1);
  host.world().UnloadScene(std::string(kBattleSceneName));
  host.RunFrames(1);
  EXPECT_FALSE(GameLogic::inGame());
  EXPECT_EQ(42, GameLogic::levelLocationNumber());
  EXPECT_TRUE(GameLogic::isPause());  // neutral again
}

TEST_F(Battle, ABrokenLevelFileLeavesEverythingAsItWas) {
  Load(5, "battle_broken.txt");
  Upgrade::tempUpgrade = UPGRADE_ENTITY::CORN;
  // Either hook sets this flag, so it stays false only if the level start stops before its first
  // step.
  bool touched = false;
  GameLogic::hooks.fightersStartLevel = [&](const std::array<PLANT_TYPE, 3>&) { touched = true; };
  GameLogic::hooks.resetCarrotBoxes = [&] { touched = true; };

  // More than one frame, to show that the failed start does not stop the scene from running.
  host.RunFrames(3);  // the first frame tries the level start; later frames run on

  // The message gives the file and the line number, here 6, where reading failed.
  EXPECT_TRUE(host.log().Contains("levels/battle_broken.txt:6: "));
  EXPECT_TRUE(host.log().Contains("the battle does not start"));
  EXPECT_FALSE(touched);
  EXPECT_FALSE(Kelto_Progress::WasPlayed(0, 5));
  EXPECT_EQ(UPGRADE_ENTITY::CORN, Upgrade::tempUpgrade);
  EXPECT_EQ(GAME_PHASE::MENU, GameLogic::phase());
  EXPECT_EQ(0, GameLogic::levelPoints());
}

TEST_F(Battle, ABrokenLevelFileOnRestartKeepsTheRunningBattle) {
  Load(5, "battle_plain.txt");
  host.RunFrames(1);
  Play();
  GameLogic::AddPoints(700, "KILL PLATE");
  GameLogic::Pause();
  // Only the file behind the id changes; the level in play was already read into curentLevel and
  // does not notice.
  SetFile("battle_broken.txt");

  // The file is read before any state is replaced, so a failure returns false with the pause, the
  // score (18000 + 700 = 18700) and the old level intact.
  EXPECT_FALSE(logic().PreStartLevel(false));
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_EQ(18700, GameLogic::levelPoints());
  EXPECT_EQ(2, logic().curentLevel.fog);  // still the level being played
}

TEST_F(Battle, TheApplicationGoingToTheBackgroundPausesPlay) {
  Load(0, "battle_plain.txt");
  host.RunFrames(1);
  // During the drop-in the event is logged but the phase stays as it is, just as with
  // GameLogic::Pause.
  host.world().SetAppPaused(true);
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  EXPECT_TRUE(host.log().Contains("PAuse GL True"));
  Play();
  host.world().SetAppPaused(true);
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  // Coming back to the foreground does not resume play; the battle stays paused until something
  // unpauses it.
  host.world().SetAppPaused(false);
  EXPECT_TRUE(host.log().Contains("PAuse GL False"));
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
}
