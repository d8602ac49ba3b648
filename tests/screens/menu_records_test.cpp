// Opening and closing menus: one full-screen menu and one popup at a time, and a popup's
// scale-in.
#include <gtest/gtest.h>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "screens/base_menu.h"

namespace {

// Gives each test its own host and world. The menus are made without a canvas, so only BaseMenu's
// records and the objects' active flags are in play.
class Menus : public testing::Test {
 protected:
  // The object is switched off after its component is added, so nothing shows until a test calls
  // Open.
  BaseMenu& Make(const char* name, bool popup) {
    engine::Object& o = host.world().CreateObject(name);
    auto& menu = o.AddComponent<BaseMenu>();
    menu.popup = popup;
    o.SetActive(false);
    return menu;
  }
  engine::TestHost host;
};

}  // namespace

TEST_F(Menus, APopupReplacesThePopupAndLeavesTheScreen) {
  BaseMenu& screen = Make("Screen", false);
  BaseMenu& first = Make("First", true);
  BaseMenu& second = Make("Second", true);
  screen.Open();
  first.Open();
  EXPECT_EQ(&screen, BaseMenu::activeMenu());
  EXPECT_EQ(&first, BaseMenu::activePopupMenu());
  // There is one popup record, so opening the second hides the first; the screen has its own
  // record and stays.
  second.Open();
  EXPECT_FALSE(first.object().activeSelf());
  EXPECT_EQ(&second, BaseMenu::activePopupMenu());
  EXPECT_TRUE(screen.object().activeSelf());
}

TEST_F(Menus, AScreenOpenedClosesTheScreenAndThePopup) {
  BaseMenu& screen = Make("Screen", false);
  BaseMenu& popup = Make("Popup", true);
  BaseMenu& other = Make("Other", false);
  screen.Open();
  popup.Open();
  other.Open();
  EXPECT_FALSE(screen.object().activeSelf());
  EXPECT_FALSE(popup.object().activeSelf());
  EXPECT_EQ(&other, BaseMenu::activeMenu());
  EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());

  // With only a screen left open, closing must both hide it and clear its record.
  BaseMenu::CloseOpened();
  EXPECT_FALSE(other.object().activeSelf());
  EXPECT_EQ(nullptr, BaseMenu::activeMenu());
}

TEST_F(Menus, APopupScalesInOverAQuarterSecond) {
  BaseMenu& popup = Make("Popup", true);
  engine::Object& panel = host.world().CreateObject("Panel", &popup.object());
  popup.popupScale.push_back(&panel);
  popup.Open();
  EXPECT_FLOAT_EQ(0, panel.transform().localScale().x);
  // At 60 frames a second 11 frames are 0.183 s, just short of the peak at 0.25 / 1.3 = 0.192 s,
  // where the scale is 1 / 0.91, about 1.099.
  host.RunFrames(11);  // about 0.19 s: the peak
  EXPECT_NEAR(1.099f, panel.transform().localScale().x, 0.01f);
  host.RunFrames(5);  // 0.25 s and on: exactly 1
  EXPECT_FLOAT_EQ(1, panel.transform().localScale().x);
}

TEST_F(Menus, AMenuWhoseSceneIsGoneReadsAsNone) {
  BaseMenu& screen = Make("Screen", false);
  screen.Open();
  // The screen is destroyed while still open, so the record has to notice that its menu is gone.
  host.world().DestroyImmediate(screen.object());
  EXPECT_EQ(nullptr, BaseMenu::activeMenu());
  BaseMenu::CloseOpened();  // nothing to close
}
