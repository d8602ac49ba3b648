// The tutorial hints and the temporary-upgrade offer: the schedule by level id as tables (which
// hint, for which sighting, how often), and the shipped battle scene on fixture levels, where a
// hint pauses the battle under its popup and its button resumes it, the timed hints come at
// their play times, the power-up levels ask for their highlight, and the offer's levels offer
// their fighter after 15 s of play, once, with either answer.
#include "battle/tutorial_hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/bot.h"
#include "app/scenes.h"
#include "art/picture_catalogue.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "content/hint_texts.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "enemies/base_enemy.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "forces/base_plant.h"
#include "forces/fertilizer.h"
#include "forces/plant_control.h"
#include "screens/button_only_left.h"
#include "screens/game_menu.h"
#include "screens/hint_popup.h"
#include "screens/temp_upgrade_popup.h"

namespace {

// --- The schedule as tables.

struct SightingCase {
  int levelId;
  const char* className;  // "" for the play-start call
  int callNumber;
  int hint;  // -1: none
  bool marksShown;
};

constexpr SightingCase kSightings[] = {
    {0, "", 1, 0, true},           {0, "Infantry", 3, 0, true},    {1, "", 1, 13, true},
    {2, "", 1, 1, true},           {3, "", 1, -1, false},          {3, "Infantry", 2, -1, false},
    {3, "Carrot", 2, 12, true},    {3, "CarrotBox", 2, -1, false},  // classes are compared exactly
    {4, "", 1, -1, false},         {6, "", 1, 11, false},          {6, "Infantry", 2, -1, false},
    {7, "", 1, 2, true},           {18, "Parachute", 4, 4, true},  {18, "Bonus", 4, -1, false},
    {19, "RedBaron", 2, 3, true},  {19, "Pilot", 2, -1, false},    {41, "Pyrotechnist", 5, 8, true},
    {63, "Bonus", 2, 10, true},    {65, "Frog", 2, 7, true},       {68, "SturdyFellow", 2, 6, true},
    {-4, "AeroEnemy", 2, 9, true}, {-31, "", 1, 14, true},         {5, "", 1, -1, false},
    {90, "Carrot", 1, -1, false},
};

TEST(TutorialSchedule, SightingHintsByLevelClassAndCall) {
  for (const SightingCase& c : kSightings) {
    SCOPED_TRACE(std::to_string(c.levelId) + " " + c.className + " #" +
                 std::to_string(c.callNumber));
    const auto got = TutorialHints::SightingFor(c.levelId, c.className, c.callNumber);
    ASSERT_EQ(c.hint >= 0, got.has_value());
    if (!got) continue;
    EXPECT_EQ(c.hint, got->hint);
    EXPECT_EQ(c.marksShown, got->marksShown);
  }
}

TEST(TutorialSchedule, PowerupHighlightsComeWithTheirSpawnedEnemy) {
  struct Case {
    int levelId, spawned;
    std::optional<int> powerup;
  };
  const Case cases[] = {
      {12, 1, std::nullopt},
      {12, 31, std::nullopt},
      {12, 32, 1},
      {16, 1, 2},
      {23, 21, std::nullopt},
      {23, 22, 0},
      {5, 40, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.powerup, TutorialHints::PowerupHintFor(c.levelId, c.spawned))
        << c.levelId << " #" << c.spawned;
}

TEST(TutorialSchedule, TemporaryUpgradeLevelsAndFighters) {
  struct Case {
    int levelId, fighter;
  };
  const Case cases[] = {{27, 0}, {75, 2}, {38, 4}, {0, -1}, {28, -1}, {-1, -1}, {-31, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(c.fighter, TutorialHints::TempUpgradeFighter(c.levelId)) << c.levelId;
  EXPECT_EQ(15, CONST::TEMP_UPGRADE_TIME);
}

TEST(TutorialSchedule, EveryHintPictureIsOneOfTheGamesPictures) {
  int drawn = 0;
  for (int i = -1; i <= HintTexts::kHintCount; ++i) {
    const std::string picture = HintPopup::PictureFor(i);
    if (picture.empty()) continue;
    ++drawn;
    EXPECT_NE(nullptr, PictureCatalogue::Find(picture)) << i << " " << picture;
  }
  EXPECT_EQ(6, drawn);
}

// --- The shipped battle scene on fixture levels.

// The game's data with the test levels in place of its own, under `folder`.
std::filesystem::path MakeDataRoot(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::path root = folder / "data";
  fs::create_directories(root);
  for (const auto& entry : fs::directory_iterator(MF_SOURCE_DATA_DIR))
    if (entry.path().filename() != "levels")
      fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  fs::create_directory_symlink(fs::path(MF_TEST_DATA_DIR) / "levels", root / "levels");
  return root;
}

std::string Fixture(const char* file) {
  return std::string("levels/") + file;
}

class Hints : public testing::Test {
 protected:
  void SetUp() override {
    engine::SetDataRoot(MakeDataRoot(host.dataFolder()));
    Upgrade::Unload();
    Kelto_Progress::Reload();
    RegisterScenes();
  }
  void TearDown() override {
    GameLogic::hooks = {};
    Upgrade::tempUpgrade = UPGRADE_ENTITY::ALL;
  }

  // Loads the battle scene on level `id` played from `file`, and runs it until the fighters
  // have landed.
  void Start(int id, const char* file = "battle_plain.txt") {
    host.world().LoadScene(std::string(kBattleSceneName));
    ASSERT_TRUE(GameLogic::inGame());
    // After the load: the removal of an earlier intro battle rewrites the id.
    GameLogic::_levelLocationNumber = id;
    AllLevels& levels = *GameLogic::_this->allLevels;
    if (id < -29) {
      levels.introLevel = Fixture(file);
    } else {
      std::vector<std::string>* locations[] = {&levels.location1, &levels.location2,
                                               &levels.location3, &levels.location4};
      std::vector<std::string>& list = *locations[id / 30];
      if (static_cast<int>(list.size()) <= id % 30) list.resize(id % 30 + 1);
      list[id % 30] = Fixture(file);
    }
    ASSERT_TRUE(host.RunUntil(
        [] {
          const GAME_PHASE p = GameLogic::phase();
          return p == GAME_PHASE::PLAY || p == GAME_PHASE::PAUSE;
        },
        10));
  }
  GameLogic& battle() { return *GameLogic::_this; }
  GameMenu& menu() { return *battle().gameMenu; }
  HintPopup& hint() { return *menu().hintPopup; }
  TempUpgradePopup& offer() { return *menu().tempUpgradePopup; }
  bool HintShown() { return hint().object().activeInHierarchy(); }
  bool OfferShown() { return offer().object().activeInHierarchy(); }
  int HintLines() {
    const auto& lines = host.logLines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("hint ", 0) == 0; }));
  }
  // A press on a control and the release a frame later, as a finger makes it.
  void Press(ButtonOnlyLeft& button) {
    host.RunFrames(20);  // the popup has scaled in
    const engine::Vec2 at =
        button.object().GetComponent<engine::RectTransform>()->screenRect().center();
    host.Press(at);
    host.RunFrames(1);
    host.Release();
    host.RunFrames(1);
  }
  void CloseHint() {
    ASSERT_TRUE(HintShown());
    Press(*hint().closeButton);
    ASSERT_FALSE(HintShown());
  }
  // The bags hold out however long a test plays unopposed.
  static void HoldTheBags() {
    for (auto& ref : Fertilizer::all)
      if (Fertilizer* bag = ref.get()) bag->_health = bag->_restoreTo = 1000000;
  }
  // Runs until the play time passes `seconds`, or a popup pauses the battle.
  void PlayUntil(float seconds) {
    host.RunUntil(
        [&] { return battle()._roundTime > seconds || GameLogic::phase() != GAME_PHASE::PLAY; },
        seconds + 5);
  }

  engine::TestHost host;
};

TEST_F(Hints, PlayStartShowsTheLevelsHintAndItsButtonResumes) {
  struct Case {
    int levelId;
    const char* file;
    int hint;  // -1: none
  };
  const Case cases[] = {
      {0, "battle_plain.txt", 0},   {1, "battle_plain.txt", 13},   {2, "battle_plain.txt", 1},
      {3, "battle_plain.txt", -1},  {6, "battle_plain.txt", 11},   {7, "battle_plain.txt", 2},
      {12, "battle_plain.txt", -1}, {-31, "battle_intro.txt", 14}, {4, "battle_plain.txt", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelId);
    Start(c.levelId, c.file);
    if (c.hint < 0) {
      EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
      EXPECT_FALSE(HintShown());
      continue;
    }
    ASSERT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
    ASSERT_TRUE(HintShown());
    EXPECT_EQ(c.hint, hint().index);
    EXPECT_EQ(HintTexts::Hint(c.hint), hint().text->text);
    EXPECT_NE(LocalizedText::kPlaceholder, hint().text->text);
    // A picture where the game has one for the hint, one of its own pictures.
    const std::string picture = HintPopup::PictureFor(c.hint);
    EXPECT_EQ(!picture.empty(), hint().picture->object().activeInHierarchy());
    if (!picture.empty()) {
      EXPECT_NE(nullptr, PictureCatalogue::Find(picture)) << picture;
    }
    // The battle stands still under the hint.
    const float played = battle()._roundTime;
    host.RunFrames(120);
    EXPECT_EQ(played, battle()._roundTime);
    EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
    CloseHint();
    EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  }
}

TEST_F(Hints, TheHintChimesAsItOpensAndTheBackKeyClosesItToo) {
  Start(0);
  ASSERT_TRUE(HintShown());
  const auto* chime = hint().object().GetComponent<engine::AudioSource>();
  ASSERT_NE(nullptr, chime);
  EXPECT_TRUE(chime->isPlaying());
  EXPECT_EQ("hint_open", chime->clip->name);
  host.TapKey(engine::Key::Back);
  host.RunFrames(1);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
}

TEST_F(Hints, ASightingHintComesOncePerBattle) {
  Start(3);
  EXPECT_FALSE(HintShown());
  GameLogic::ViewEnemy("Infantry");
  EXPECT_FALSE(HintShown());
  GameLogic::ViewEnemy("Carrot");
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(12, hint().index);
  CloseHint();
  GameLogic::ViewEnemy("Carrot");
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(1, HintLines());
}

TEST_F(Hints, ThePumpkinHintComesAtPlayStartOnly) {
  Start(6);
  ASSERT_TRUE(HintShown());
  CloseHint();
  GameLogic::ViewEnemy("Infantry");
  GameLogic::ViewEnemy();
  PlayUntil(10);  // the walkers come into view
  EXPECT_FALSE(HintShown());
  EXPECT_GE(battle().wasShowFirstEnemyNumber, 3);
  EXPECT_EQ(1, HintLines());
}

TEST_F(Hints, ARealWalkerInViewCountsAsASighting) {
  // On the plain level the walkers step into column 11 on their way in.
  Start(5);
  EXPECT_TRUE(host.RunUntil([&] { return battle().wasShowFirstEnemyNumber > 1; }, 20))
      << "only the play-start call was counted";
}

TEST_F(Hints, TheTomatoHintRepeatsEveryTwelveSecondsUntilALobberFires) {
  Start(2);
  HoldTheBags();
  CloseHint();
  PlayUntil(13);
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(1, hint().index);
  EXPECT_NEAR(12, battle()._roundTime, 0.05f);
  CloseHint();
  // A corn shot stops the hints.
  GameLogic::ShotTomato(false);
  EXPECT_TRUE(battle()._cornShot);
  PlayUntil(30);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(2, HintLines());
}

TEST_F(Hints, TheReleaseHintComesBackEveryTwentySecondsWhileTheCageIsWhole) {
  Start(1, "boss_cage.txt");
  HoldTheBags();
  EXPECT_EQ(13, hint().index);
  CloseHint();
  PlayUntil(CONST::SECOND_TUTORIAL_TIME + 1);
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(13, hint().index);
  EXPECT_NEAR(CONST::SECOND_TUTORIAL_TIME, battle()._roundTime, 0.05f);
  EXPECT_EQ(2, battle()._hintNumber);
  CloseHint();
  // A cage shot below 90% of its health by 40 s asks for no more.
  Enemies::ApplyDamageBoss(Enemies::_this->_boss->healthMax() * 0.2f);
  PlayUntil(2 * CONST::SECOND_TUTORIAL_TIME + 1);
  EXPECT_GT(battle()._roundTime, 2 * CONST::SECOND_TUTORIAL_TIME + 0.9f);
  EXPECT_FALSE(battle()._showAdditionalLife);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(2, battle()._hintNumber);
}

TEST_F(Hints, TheReleaseHintWaitsForABossAtFullHealth) {
  // Without a boss the health share is 0, so the 20 s repeat never comes.
  Start(1);
  HoldTheBags();
  CloseHint();
  PlayUntil(45);
  EXPECT_GT(battle()._roundTime, 45);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(1, battle()._hintNumber);
}

TEST_F(Hints, KamikazeWicksShowTheirHint) {
  Start(11);
  EXPECT_TRUE(GameLogic::KamikazeHint(false));
  EXPECT_EQ(5, hint().index);
  CloseHint();
  EXPECT_TRUE(GameLogic::KamikazeHint(false));  // each lit wick until one is tapped
  CloseHint();
  EXPECT_FALSE(GameLogic::KamikazeHint(true));
  EXPECT_FALSE(GameLogic::KamikazeHint(false));
  EXPECT_FALSE(HintShown());
}

TEST_F(Hints, TheSecondKamikazeLevelShowsTheHintOnce) {
  Start(13);
  EXPECT_TRUE(GameLogic::KamikazeHint(false));
  CloseHint();
  EXPECT_FALSE(GameLogic::KamikazeHint(false));
  EXPECT_FALSE(HintShown());
}

TEST_F(Hints, TheIntroShowsTheReloadHintOnce) {
  Start(-31, "battle_intro.txt");
  EXPECT_EQ(14, hint().index);
  CloseHint();
  GameLogic::IntroTutorial();
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(15, hint().index);
  CloseHint();
  GameLogic::IntroTutorial();
  EXPECT_FALSE(HintShown());
}

TEST_F(Hints, AFireRequestDuringAReloadShowsTheIntrosReloadHint) {
  Start(-31, "battle_intro.txt");
  CloseHint();
  BasePlant* sunflower = PlantControl::_this->activePlant();
  ASSERT_NE(nullptr, sunflower);
  sunflower->StartReload();
  // The player taps the field to fire while the sunflower reloads.
  const engine::Vec2 field = sunflower->transform().position().xy() + engine::Vec2(4, 0);
  host.PressWorld(field);
  host.RunFrames(2);
  host.ReleaseWorld(field);
  host.RunFrames(1);
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(TutorialHints::kIntroReloadHint, hint().index);
}

struct LobberCase {
  const char* file;
  bool tomato;
};

class LobberShot : public Hints, public testing::WithParamInterface<LobberCase> {};

TEST_P(LobberShot, AFiredTomatoOrCornStopsTheTomatoHints) {
  Start(2, GetParam().file);
  HoldTheBags();
  CloseHint();
  PlantControl& line = *PlantControl::_this;
  BasePlant* lobber = line.plant(0);
  ASSERT_NE(nullptr, lobber);
  const float r = CONST::CELL_RADIUS;
  if (line._activePlant != 0) {
    // The player selects it first.
    host.Press(
        Bot::ToScreen(lobber->transform().position().xy() + engine::Vec2(-0.5f * r, 0.25f * r)));
    host.RunFrames(1);
    host.Release();
    host.RunFrames(10);
  }
  ASSERT_EQ(0, line._activePlant);
  // Aim to the right of it and let go.
  host.Press(Bot::ToScreen(lobber->transform().position().xy() + engine::Vec2(5 * r, 0)));
  host.RunFrames(20);
  host.Release();
  bool& shot = GetParam().tomato ? battle()._tomatoShot : battle()._cornShot;
  ASSERT_TRUE(host.RunUntil([&] { return shot; }, 3));
  EXPECT_EQ(-1, battle()._tomatoSecondHint);
  PlayUntil(30);
  EXPECT_GT(battle()._roundTime, 30);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(1, HintLines());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LobberShot,
                         testing::Values(LobberCase{"hints_corn.txt", false},
                                         LobberCase{"hints_tomato.txt", true}),
                         [](const testing::TestParamInfo<LobberCase>& info) {
                           return info.param.tomato ? "Tomato" : "Corn";
                         });

TEST_F(Hints, TheReloadHintIsTheIntrosOnly) {
  Start(5);
  GameLogic::IntroTutorial();
  EXPECT_FALSE(HintShown());
}

TEST_F(Hints, PowerupLevelsAskForTheirHighlightAndShowNoSightingHint) {
  Start(12);
  // The spawner has made its first enemies; a sighting is not even counted.
  const int spawned = battle().wasShowFirstEnemyNumber;
  GameLogic::ViewEnemy("Carrot");
  GameLogic::ViewEnemy();
  EXPECT_EQ(spawned, battle().wasShowFirstEnemyNumber);
  while (battle().wasShowFirstEnemyNumber < CONST::UNTOUCHABLE_ENEMY_NUMBER - 1)
    GameLogic::ViewEnemyMagic();
  EXPECT_EQ(-1, menu().powerupHintAsked);
  GameLogic::ViewEnemyMagic();
  EXPECT_EQ(1, menu().powerupHintAsked);
  EXPECT_TRUE(battle().wasShowFirstEnemy);
  // The untouchability button is highlighted over the paused battle.
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_TRUE(menu().powerupHints[1]);
}

TEST_F(Hints, APowerupLevelWonWithPointsAsksForNoHighlight) {
  ASSERT_TRUE(Kelto_Progress::AddPoints(16, 20000));
  Start(16);
  GameLogic::ViewEnemyMagic();
  EXPECT_EQ(-1, menu().powerupHintAsked);
  EXPECT_TRUE(battle().wasShowFirstEnemy);
}

TEST_F(Hints, TheFirstAidHighlightComesWithTheFirstSpawnedEnemy) {
  Start(16);
  GameLogic::ViewEnemyMagic();
  EXPECT_EQ(2, menu().powerupHintAsked);
}

// --- The temporary-upgrade offer.

struct OfferCase {
  int levelId;
  UPGRADE_ENTITY fighter;
  int stored;  // the player's own upgrade level
  bool offered;
};

class TempUpgrade : public Hints, public testing::WithParamInterface<OfferCase> {};

TEST_P(TempUpgrade, ComesAfterFifteenSecondsOfPlayOnItsLevels) {
  const OfferCase c = GetParam();
  Upgrade::SetValue(c.fighter, c.stored);
  Start(c.levelId);
  HoldTheBags();
  PlayUntil(CONST::TEMP_UPGRADE_TIME - 0.5f);
  EXPECT_FALSE(OfferShown());
  PlayUntil(CONST::TEMP_UPGRADE_TIME + 1);
  if (!c.offered) {
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(UPGRADE_ENTITY::ALL, Upgrade::tempUpgrade);
    EXPECT_EQ(c.stored, Upgrade::GetValue(c.fighter, c.levelId));
    return;
  }
  ASSERT_TRUE(OfferShown());
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_NEAR(CONST::TEMP_UPGRADE_TIME, battle()._roundTime, 0.05f);
  EXPECT_EQ(static_cast<int>(c.fighter), offer().fighter);
  EXPECT_EQ(c.stored, offer().value);
  EXPECT_EQ(HintTexts::Fighter(static_cast<int>(c.fighter)), offer().fighterName->text);
  // The fighter's portrait is one of the game's pictures.
  ASSERT_TRUE(offer().portrait->object().activeInHierarchy());
  EXPECT_NE(nullptr, PictureCatalogue::Find(offer().portrait->sprite)) << offer().portrait->sprite;
  EXPECT_EQ(0u, offer().portrait->sprite.find("portrait_"));
  EXPECT_EQ(c.fighter, Upgrade::tempUpgrade);
  EXPECT_EQ(2, Upgrade::GetValue(c.fighter, c.levelId));
}

INSTANTIATE_TEST_SUITE_P(Levels, TempUpgrade,
                         testing::Values(OfferCase{27, UPGRADE_ENTITY::SUNFLOWER, 0, true},
                                         OfferCase{27, UPGRADE_ENTITY::SUNFLOWER, 1, true},
                                         OfferCase{27, UPGRADE_ENTITY::SUNFLOWER, 2, false},
                                         OfferCase{75, UPGRADE_ENTITY::CORN, 0, true},
                                         OfferCase{38, UPGRADE_ENTITY::CUCUMBER, 1, true},
                                         OfferCase{26, UPGRADE_ENTITY::SUNFLOWER, 0, false}));

TEST_F(Hints, TakingTheOfferKeepsTheUpgradeForTheBattleOnly) {
  Start(27);
  HoldTheBags();
  PlayUntil(CONST::TEMP_UPGRADE_TIME + 1);
  ASSERT_TRUE(OfferShown());
  Press(*offer().takeButton);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_EQ(UPGRADE_ENTITY::SUNFLOWER, Upgrade::tempUpgrade);
  PlayUntil(CONST::TEMP_UPGRADE_TIME + 10);
  EXPECT_FALSE(OfferShown());  // once per battle
  // A restart gives the fighter its own level back.
  ASSERT_TRUE(battle().PreStartLevel(false));
  EXPECT_EQ(UPGRADE_ENTITY::ALL, Upgrade::tempUpgrade);
}

TEST_F(Hints, TurningTheOfferDownGivesTheFighterItsOwnLevelAndNoSecondOffer) {
  const int own = Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER, 27);
  Start(27);
  HoldTheBags();
  PlayUntil(CONST::TEMP_UPGRADE_TIME + 1);
  ASSERT_TRUE(OfferShown());
  Press(*offer().declineButton);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_EQ(UPGRADE_ENTITY::ALL, Upgrade::tempUpgrade);
  EXPECT_EQ(own, Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER, 27));
  PlayUntil(CONST::TEMP_UPGRADE_TIME + 10);
  EXPECT_FALSE(OfferShown());
}

TEST_F(Hints, NoHintCoversTheContinueOfferOrTheEnd) {
  // The continue offer is up and play goes on under it: neither a timed hint nor a sighting
  // may hide it.
  Start(2);
  CloseHint();
  battle()._showAdditionalLife = true;
  PlayUntil(13);
  EXPECT_FALSE(HintShown());
  Start(3);
  battle()._showAdditionalLife = true;
  GameLogic::ViewEnemy("Carrot");
  EXPECT_FALSE(HintShown());
  // Nor after the end, while walkers may still come into view.
  battle()._showAdditionalLife = false;
  GameLogic::GameOver(true);
  ASSERT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  GameLogic::ViewEnemy("Carrot");
  EXPECT_FALSE(HintShown());
}

}  // namespace
