// The front door as the shipped game runs it, headless: the logos lead to the main menu; Play
// on a first run loads the intro battle; the back key on a popup closes only the popup, and
// with no popup asks whether to quit; yes quits; the gift-code prompt leaves no busy box
// behind; the sound switch is off again after a restart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../screens/menu_test_support.h"
#include "app/desktop_battle.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/base_menu.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/menu_controller.h"
#include "screens/sound_music.h"
#include "screens/wait_menu.h"

namespace {

void ResetStatics() {
  menu_test::ResetMenuStatics();
  GameLogic::_levelLocationNumber = 0;
}

class MenuJourney : public testing::Test {
 public:
  MenuJourney() {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    ResetStatics();
    Upgrade::Unload();
    Kelto_Progress::Reload();
    host.UseMouse(true);
  }
  ~MenuJourney() override {
    host.world().UnloadAll();
    ResetStatics();
    Upgrade::Unload();
    Kelto_Progress::Reload();
  }

  // Starts the game as the window does without --level and waits for the main menu.
  void StartAtTheMainMenu() {
    DesktopBattle::Start(host.world(), std::nullopt);
    host.RunFrames(1);
    ASSERT_NE(nullptr, host.world().FindObject("LogoLoader"));
    ASSERT_TRUE(host.RunUntil([] { return MenuController::ActiveMenuName() == "MainMenu"; }, 10));
    host.RunFrames(2);
  }
  // Presses and releases the centre of the active control named `name`.
  void Tap(const std::string& name) {
    menu_test::PressControl(host, name);
    Settle();
  }
  void Key(engine::Key key) {
    host.TapKey(key);
    Settle();
  }
  // Lets a popup finish its scale-in, so that its buttons stand where they will be pressed.
  void Settle() { host.RunFrames(20); }
  // The first battles open with a tutorial hint over the paused battle: it is read and closed
  // by its button, and the battle plays.
  void CloseTheOpeningHint() {
    ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PAUSE; }, 10))
        << static_cast<int>(GameLogic::phase());
    Settle();
    Tap("HintClose");
  }
  std::string Menu() const { return MenuController::ActiveMenuName(); }
  std::string Popup() const { return MenuController::ActivePopupName(); }

  engine::TestHost host{engine::TestHostOptions{1.0f / 60, 1, 1280, 720}};
};

}  // namespace

TEST_F(MenuJourney, LogosMainMenuAndPlayLoadTheIntroBattle) {
  StartAtTheMainMenu();
  EXPECT_EQ("", Popup());
  Tap("PlayButton");
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::inGame(); }, 10));
  EXPECT_EQ(-31, GameLogic::levelLocationNumber());
  CloseTheOpeningHint();
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 10))
      << static_cast<int>(GameLogic::phase());

  // Once the intro and its comic are over, the game comes back to the level map, and Play no
  // longer starts it.
  GameLogic::ForceLose();
  ASSERT_TRUE(
      host.RunUntil([] { return MenuController::ActiveMenuName() == "LevelSelectMenu"; }, 30));
  EXPECT_EQ(1, engine::Prefs().GetInt("was_intro", 0));
  EXPECT_FALSE(GameLogic::inGame());
}

TEST_F(MenuJourney, AfterTheIntroPlayOpensTheMapAndLeavingTheBattleLeadsBackToIt) {
  engine::Prefs().SetInt("was_intro", 1);
  StartAtTheMainMenu();
  Tap("PlayButton");
  EXPECT_EQ("LevelSelectMenu", Menu());
  Tap("Level_0");
  EXPECT_EQ("BriefingMenu", Popup());
  Tap("BriefingPlay");
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::inGame(); }, 10));
  CloseTheOpeningHint();
  ASSERT_TRUE(host.RunUntil([] { return GameLogic::phase() == GAME_PHASE::PLAY; }, 10));
  EXPECT_EQ(0, GameLogic::levelLocationNumber());
  // The back key pauses; the pause screen's exit asks first, then leads to the map.
  Key(engine::Key::Back);
  EXPECT_EQ("PauseMenu", Popup());
  Tap("PauseExit");
  EXPECT_EQ("RestartExitMenu", Popup());
  Tap("RestartExitMenuOk");
  ASSERT_TRUE(
      host.RunUntil([] { return MenuController::ActiveMenuName() == "LevelSelectMenu"; }, 5));
  EXPECT_FALSE(GameLogic::inGame());
  EXPECT_FALSE(host.world().quitting());
}

TEST_F(MenuJourney, TheShopBadgeCountsTheOffersTheCoinsBuy) {
  StartAtTheMainMenu();
  engine::Object* badge = host.world().FindObject("ShopButton")->Find("Badge");
  ASSERT_NE(nullptr, badge);
  EXPECT_FALSE(badge->activeSelf());  // a first run's coins buy nothing
  Upgrade::AddCoins(100000);
  EXPECT_TRUE(badge->activeSelf());
  const std::string count = badge->Find("Count")->GetComponent<engine::Text>()->text;
  EXPECT_GT(std::stoi(count), 0);
}

TEST_F(MenuJourney, TheBackKeyOnAPopupClosesOnlyThePopup) {
  StartAtTheMainMenu();
  Tap("ShopButton");
  EXPECT_EQ("ShopMenu", Menu());
  Tap("ShopTab_1");
  Tap("ShopDoubleBuy");  // credited on the press: the success message
  EXPECT_EQ("SuccessMenu", Popup());
  Key(engine::Key::Back);
  EXPECT_EQ("", Popup());
  EXPECT_EQ("ShopMenu", Menu());
  Key(engine::Key::Back);
  EXPECT_EQ("MainMenu", Menu());
  EXPECT_FALSE(host.world().quitting());

  // With no popup the back key asks whether to quit; no (or back) stays, yes quits.
  Key(engine::Key::Back);
  EXPECT_EQ("ExitMenu", Popup());
  Tap("ExitNo");
  EXPECT_EQ("", Popup());
  Tap("ExitButton");
  EXPECT_EQ("ExitMenu", Popup());
  Key(engine::Key::Back);
  EXPECT_EQ("", Popup());
  EXPECT_FALSE(host.world().quitting());
  Tap("ExitButton");
  Tap("ExitYes");
  EXPECT_TRUE(host.world().quitting());
}

TEST_F(MenuJourney, TheGiftCodePromptLeavesNoBusyBoxOnAnyOutcome) {
  StartAtTheMainMenu();
  struct Case {
    const char* what;
    void (*answer)(MenuJourney&);
  };
  const Case cases[] = {
      {"a typed code",
       [](MenuJourney& t) {
         t.Key(engine::Key::A);
         t.Key(engine::Key::Alpha7);
         t.Tap("PromptOk");
       }},
      {"an empty code", [](MenuJourney& t) { t.Tap("PromptOk"); }},
      {"cancel", [](MenuJourney& t) { t.Tap("PromptCancel"); }},
      {"the back key", [](MenuJourney& t) { t.Key(engine::Key::Back); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tap("PromoButton");
    ASSERT_EQ("TextPromptMenu", Popup());
    c.answer(*this);
    // The busy box has become a message that says what happened, and OK clears it.
    ASSERT_EQ("WaitMenu", Popup());
    auto* wait = MenuController::GetMenu<WaitMenu>();
    ASSERT_NE(nullptr, wait);
    EXPECT_TRUE(wait->hasButtons());
    EXPECT_FALSE(wait->description->text.empty());
    Tap("WaitMenuOk");
    EXPECT_EQ("", Popup());
    EXPECT_EQ("MainMenu", Menu());
  }
}

TEST_F(MenuJourney, TheSoundToggleMutesAndStaysOffAfterARestart) {
  StartAtTheMainMenu();
  Tap("SoundToggle");
  EXPECT_FALSE(SoundMusic::isOnSound());
  EXPECT_EQ(0.0f, engine::AudioListener::volume());
  EXPECT_EQ(0, engine::Prefs().GetInt(SoundMusic::KEY_SOUND, -1));

  // A new run over the same save.
  host.world().UnloadAll();
  ResetStatics();
  BaseMenu::_inited = false;
  StartAtTheMainMenu();
  EXPECT_FALSE(SoundMusic::isOnSound());
  EXPECT_EQ(0.0f, engine::AudioListener::volume());
  auto* toggle = host.world().FindObject("SoundToggle")->GetComponent<engine::Selectable>();
  ASSERT_NE(nullptr, toggle);
  Tap("SoundToggle");
  EXPECT_TRUE(SoundMusic::isOnSound());
  EXPECT_EQ(1.0f, engine::AudioListener::volume());
}
