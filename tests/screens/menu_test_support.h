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
#include "engine/ui/selectable.h"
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

// Presses the centre of the active control named `name` and releases it a frame later; the
// caller lets the screens settle.
inline void PressControl(engine::TestHost& host, const std::string& name) {
  engine::Object* o = host.world().FindObject(name);
  ASSERT_NE(nullptr, o) << name;
  ASSERT_TRUE(o->activeInHierarchy()) << name;
  ASSERT_NE(nullptr, o->GetComponent<engine::Selectable>()) << name;
  const engine::Vec2 at = o->GetComponent<engine::RectTransform>()->screenRect().center();
  host.Press(at);
  host.RunFrames(1);
  host.Release(at);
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
