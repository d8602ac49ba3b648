// What the menu tests share: a test host (memory preferences, fake clock) whose menu records,
// click source, sound switches and saved stores start empty and are emptied again afterwards,
// so the tests pass in any order in one process; and small menus made under a canvas.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/base_menu.h"
#include "screens/canvas_scaler_tq.h"
#include "screens/menu_controller.h"
#include "screens/sound_music.h"

namespace menu_test {

// Empties every static record the menus keep.
inline void ResetMenuStatics() {
  BaseMenu::_activeMenu.reset();
  BaseMenu::_activePopupMenu.reset();
  BaseMenu::_backKeyFrame = -1;
  MenuController::Reset();
  SoundMusic::Reset();
  CanvasScalerTQ::scaleFactor = 1;
}

class MenuTest : public testing::Test {
 protected:
  MenuTest() {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    ResetMenuStatics();
    Upgrade::Unload();
    Kelto_Progress::Reload();
    canvas_ = &host.world().CreateObject("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  ~MenuTest() override {
    host.world().UnloadAll();
    ResetMenuStatics();
    Upgrade::Unload();
    Kelto_Progress::Reload();
  }

  // A hidden menu of type T named `name` under the canvas.
  template <class T = BaseMenu>
  T& Make(const std::string& name, bool popup) {
    engine::Object& o = host.world().CreateObject(name, canvas_);
    o.AddComponent<engine::RectTransform>();
    T& menu = o.template AddComponent<T>();
    menu.popup = popup;
    o.SetActive(false);
    return menu;
  }
  engine::Object& canvas() { return *canvas_; }

  engine::TestHost host;

 private:
  engine::Object* canvas_ = nullptr;
};

}  // namespace menu_test
