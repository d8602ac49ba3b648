// The pause screen over the shipped battle scene: pausing opens it, the back key resumes, the
// restart asks first (with the life warning once the attempt has cost one), restarts only with
// a life (the lives dialog and the medals refill otherwise), and the exit leads to the map (the
// main menu from the intro). The end screen's free-coins message returns to the end screen.
#include <gtest/gtest.h>

#include "../enemies/enemy_battle.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "content/localized_texts.h"
#include "content/text_id.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "screens/game_menu.h"
#include "screens/menu_controller.h"
#include "screens/pause_menu.h"
#include "screens/wait_menu.h"
#include "screens/win_lose_menu.h"
#include "services/tq_alerts.h"

using enemy_test::EnemyBattle;

namespace {

class Paused : public EnemyBattle {
 protected:
  void Start(int levelId = 0) {
    Load("enemies_quiet.txt", levelId);
    QuietSpawner();
    Play();
    MakeBags();
    host.RunFrames(1);
  }
  GameMenu& screen() { return *GameLogic::_this->gameMenu; }
  PauseMenu& pause() { return *screen().pauseMenu; }
  std::string popupName() {
    BaseMenu* p = BaseMenu::activePopupMenu();
    return p ? p->object().name() : "";
  }
  void PlaySeconds(float s) { host.RunFrames(static_cast<int>(s * 60)); }
};

TEST_F(Paused, PauseOpensTheScreenAndBackResumes) {
  Start();
  screen().Open();
  screen().Pause();
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_EQ("PauseMenu", popupName());
  const std::string& header = LocalizedTexts::GetValue(TEXT_ID::WIN_LOSE_HEADER);
  EXPECT_EQ(header.substr(0, header.find('\n')) + "1", pause().mission->text);
  EXPECT_EQ(header.substr(0, header.find('\n')), PauseMenu::MissionCaption(-31));
  pause().ClickBackButton();
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_EQ("", popupName());
  EXPECT_TRUE(screen().object().activeSelf());
}

TEST_F(Paused, TheRestartQuestionWarnsOfTheLifeOnceTheAttemptCostsOne) {
  struct Case {
    float seconds;
    TEXT_ID text;
    bool picture;
  };
  const Case cases[] = {{5, TEXT_ID::POPUP_RESTART, false},
                        {CONST::FREE_ROUND_TIME + 1, TEXT_ID::POPUP_RESTART_LIFE, true}};
  for (const Case& c : cases) {
    Start();
    screen().Open();
    PlaySeconds(c.seconds);
    screen().Pause();
    pause().Restart();
    WaitMenu& box = *pause().restartExitMenu;
    EXPECT_EQ("RestartExitMenu", popupName());
    EXPECT_EQ(LocalizedTexts::GetValue(c.text), box.description->text) << c.seconds;
    EXPECT_EQ(c.picture, box.camoline->activeSelf()) << c.seconds;
    EXPECT_EQ(c.picture ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter,
              box.description->alignment);
    box.Confirm();
    host.RunFrames(1);
    EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase()) << c.seconds;
    host.world().UnloadAll();
  }
}

TEST_F(Paused, NoLifeNoRestartUntilTheMedalsRefillTheLives) {
  Start();
  screen().Open();
  screen().Pause();
  while (Upgrade::GetLifes() > 0) Upgrade::SpendLife();
  Upgrade::SpendMedals(Upgrade::GetMedals());
  Upgrade::AddMedals(1);
  pause()._Restart();
  EXPECT_EQ("BattleLivesMenu", popupName());
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  pause().healthMenu->Confirm();  // one medal is not enough: the medal-pack alert
  host.RunFrames(1);
  ASSERT_TRUE(TQAlerts::waiting());
  TQAlerts::ClickedButtonAtIndex(0, "");  // CANCEL brings the lives dialog back
  host.RunFrames(1);
  EXPECT_EQ("BattleLivesMenu", popupName());
  EXPECT_EQ(0, Upgrade::GetLifes());

  Upgrade::AddMedals(2);  // three medals: two refill the lives and the level restarts
  pause().healthMenu->Confirm();
  host.RunFrames(1);
  EXPECT_EQ(CONST::MAX_LIFE_COUNT, Upgrade::GetLifes());
  EXPECT_EQ(1, Upgrade::GetMedals());
  EXPECT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
}

TEST_F(Paused, TheExitLeadsToTheMapOrFromTheIntroToTheMainMenu) {
  struct Case {
    int levelId;
    int startMenu;
  };
  for (const Case& c : {Case{0, 2}, Case{-31, 0}}) {
    Start(c.levelId);
    screen().Open();
    screen().Pause();
    pause().OpenLevelSelect();
    pause().restartExitMenu->Confirm();
    host.RunFrames(1);
    EXPECT_EQ(c.startMenu, MenuController::startMenuIndex) << c.levelId;
    MenuController::startMenuIndex = -1;
    host.world().UnloadAll();
  }
}

// Fault mended: the free-coins failure message had no back menu, so closing it left no screen.
TEST_F(Paused, TheFreeCoinsFailureMessageReturnsToTheEndScreen) {
  Start();
  WinLoseMenu& end = *screen().winLoseMenu;
  end.Setup(0, 0, false);
  end.OpenWithBack(&screen());
  end.FreeCoins();
  EXPECT_EQ("BattleWaitMenu", popupName());
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL), end.waitMenu->caption->text);
  end.waitMenu->Confirm();
  host.RunFrames(1);
  EXPECT_EQ("", popupName());
  EXPECT_EQ(&end, BaseMenu::activeMenu());
}

}  // namespace
