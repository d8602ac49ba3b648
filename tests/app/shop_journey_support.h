// What the shop's journeys share: a 1280x720 test host driven with the mouse, the menu records
// and the saved stores emptied before and after each test, and taps on controls by name.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../screens/menu_test_support.h"
#include "app/desktop_battle.h"
#include "battle/game_logic.h"
#include "battle/game_phase.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/base_menu.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/level_end_offers.h"
#include "screens/menu_controller.h"
#include "screens/sound_music.h"

namespace shop_journey {

inline void ResetStatics() {
  menu_test::ResetMenuStatics();
  GameLogic::_levelLocationNumber = 0;
  Kelto_Progress::newAchievements.clear();
  LevelEndOffers::loseCountFullScreen = 0;
}

class Journey : public testing::Test {
 public:
  Journey() {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    ResetStatics();
    Upgrade::Unload();
    Discount::Unload();
    Kelto_Progress::Reload();
    host.UseMouse(true);
  }
  ~Journey() override {
    host.world().UnloadAll();
    ResetStatics();
    Upgrade::Unload();
    Discount::Unload();
    Kelto_Progress::Reload();
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  }

  // Presses and releases the centre of the active control named `name`, then lets the screens
  // settle.
  void Tap(const std::string& name) {
    menu_test::PressControl(host, name);
    host.RunFrames(20);
  }
  // From the logos to the main menu, then its play button: the map stands.
  void OpenTheMap() {
    DesktopBattle::Start(host.world(), std::nullopt);
    ASSERT_TRUE(host.RunUntil([] { return MenuController::ActiveMenuName() == "MainMenu"; }, 10));
    host.RunFrames(2);
    Tap("PlayButton");
    ASSERT_EQ("LevelSelectMenu", Menu());
  }
  bool Shown(const std::string& name) {
    const engine::Object* o = host.world().FindObject(name);
    return o && o->activeInHierarchy();
  }
  template <class T>
  T* Find(const std::string& name) {
    engine::Object* o = host.world().FindObject(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Waits for the battle's play, taking the popups that open it (a hint, the lab's loan of a
  // top level).
  void WaitForPlay() {
    for (int frame = 0; frame < 1200; ++frame) {
      if (GameLogic::phase() == GAME_PHASE::PLAY && Popup().empty()) return;
      for (const char* opener : {"HintClose", "TempUpgradeTake"})
        if (Shown(opener)) {
          host.RunFrames(20);
          Tap(opener);
        }
      host.RunFrames(1);
    }
    FAIL() << "no play: " << Menu() << " / " << Popup();
  }
  // After the level's end: the new-achievement windows closed, the end screen standing with
  // no popup over it, `button` shown.
  void WaitForEndScreen(const std::string& button) {
    for (int frame = 0; frame < 1200; ++frame) {
      if (Shown(button) && Popup().empty()) {
        host.RunFrames(20);
        return;
      }
      if (Popup() == "AchievementsNewWindow" && Shown("AchievementNewClose")) {
        host.RunFrames(20);
        Tap("AchievementNewClose");
      }
      host.RunFrames(1);
    }
    FAIL() << "no end screen: " << Menu() << " / " << Popup();
  }
  std::string Menu() const { return MenuController::ActiveMenuName(); }
  std::string Popup() const { return MenuController::ActivePopupName(); }

  engine::TestHost host{engine::TestHostOptions{1.0f / 60, 1, 1280, 720}};
};

}  // namespace shop_journey
