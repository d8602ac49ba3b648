// The menu framework: one full-screen menu and one popup at a time, the back targets of the
// back rule, the back key reaching one menu only, the popup scale-in, and the menu scene's
// registry choosing its start menu.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "menu_test_support.h"
#include "screens/base_menu.h"
#include "screens/menu_controller.h"

using menu_test::MenuTest;

namespace {

// A menu that counts how often the back rule reached it.
class CountingMenu : public BaseMenu {
 public:
  void ClickBackButton() override {
    ++backs;
    BaseMenu::ClickBackButton();
  }
  int backs = 0;
};

bool Shown(const BaseMenu& m) {
  return m.object().activeSelf();
}

class MenuFramework : public MenuTest {
 public:
  BaseMenu& screenA = Make("ScreenA", false);
  BaseMenu& screenB = Make("ScreenB", false);
  BaseMenu& popupP = Make("PopupP", true);
  BaseMenu& popupQ = Make("PopupQ", true);
};

}  // namespace

TEST_F(MenuFramework, OneMenuAndOnePopupAtATime) {
  struct Step {
    const char* what;
    void (*act)(MenuFramework&);
    bool a, b, p, q;
  };
  // Each row acts, then says which menus are shown.
  const Step steps[] = {
      {"A opens", [](MenuFramework& t) { t.screenA.Open(); }, true, false, false, false},
      {"P opens over A", [](MenuFramework& t) { t.popupP.Open(); }, true, false, true, false},
      {"Q replaces P, A stays", [](MenuFramework& t) { t.popupQ.Open(); }, true, false, false,
       true},
      {"B opened with back hides only A",
       [](MenuFramework& t) { t.screenB.OpenWithBack(&t.screenA); }, false, true, false, true},
      {"back on B is ignored under a popup", [](MenuFramework& t) { t.screenB.ClickBackButton(); },
       false, true, false, true},
      {"A opened plainly closes B and Q", [](MenuFramework& t) { t.screenA.Open(); }, true, false,
       false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act(*this);
    EXPECT_EQ(s.a, Shown(screenA));
    EXPECT_EQ(s.b, Shown(screenB));
    EXPECT_EQ(s.p, Shown(popupP));
    EXPECT_EQ(s.q, Shown(popupQ));
  }
  EXPECT_EQ(&screenA, BaseMenu::activeMenu());
  EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());
  EXPECT_EQ("ScreenA", MenuController::ActiveMenuName());
  EXPECT_EQ("", MenuController::ActivePopupName());
}

TEST_F(MenuFramework, BackReturnsToTheRememberedMenuThenToTheFixedOne) {
  popupQ.backMenu = &popupP;
  screenA.Open();
  popupQ.OpenWithBack(&screenB);
  popupQ.ClickBackButton();
  EXPECT_FALSE(Shown(popupQ));
  EXPECT_TRUE(Shown(screenB));  // shown again by SetActive: it hides A
  EXPECT_FALSE(Shown(screenA));

  // The remembered menu was used up: the next back goes to the editor-set one.
  popupQ.Open();
  popupQ.ClickBackButton();
  EXPECT_TRUE(Shown(popupP));
  EXPECT_EQ(&popupP, BaseMenu::activePopupMenu());

  // A popup opened over the active popup hides it; back brings it again.
  popupQ.OpenWithBack(&popupP);
  EXPECT_FALSE(Shown(popupP));
  popupQ.ClickBackButton();
  EXPECT_TRUE(Shown(popupP));
  EXPECT_FALSE(Shown(popupQ));
}

TEST_F(MenuFramework, TheBackKeyClosesOnlyThePopup) {
  auto& screen = Make<CountingMenu>("Screen", false);
  auto& popup = Make<CountingMenu>("Popup", true);
  screen.Open();
  popup.OpenWithBack(&screen);
  host.RunFrames(1);
  host.TapKey(engine::Key::Back);
  host.RunFrames(1);
  EXPECT_EQ(1, popup.backs);
  EXPECT_EQ(0, screen.backs);  // the press was the popup's
  EXPECT_FALSE(Shown(popup));
  EXPECT_TRUE(Shown(screen));
  host.TapKey(engine::Key::Back);
  host.RunFrames(1);
  EXPECT_EQ(1, screen.backs);  // a second press reaches the screen
}

TEST_F(MenuFramework, PopupsScaleInAlongThePopCurve) {
  engine::Object& window = host.world().CreateObject("Window", &popupP.object());
  popupP.popupScale = {&window};
  popupP.Open();
  EXPECT_EQ(0, window.transform().localScale().x);
  float peak = 0;
  int peakFrame = 0;
  for (int frame = 1; frame <= 16; ++frame) {  // 0.25 s at 60 frames a second, and one more
    host.RunFrames(1);
    const float s = window.transform().localScale().x;
    if (s > peak) peak = s, peakFrame = frame;
  }
  EXPECT_NEAR(1 / 0.91f, peak, 0.01f);
  EXPECT_NEAR(0.19f, peakFrame / 60.0f, 0.02f);
  EXPECT_EQ(1.0f, window.transform().localScale().x);
  window.transform().SetLocalScale({2, 2, 2});
  host.RunFrames(1);
  EXPECT_EQ(2.0f, window.transform().localScale().x);  // once done, the scale is left alone
}

TEST(MenuPopCurve, Points) {
  EXPECT_EQ(0.0f, BaseMenu::PopScale(0));
  EXPECT_NEAR(1 / 0.91f, BaseMenu::PopScale(1 / 1.3f), 1e-6f);
  EXPECT_NEAR(1.0f, BaseMenu::PopScale(1), 1e-6f);
}

TEST_F(MenuTest, TheRegistryShowsTheChosenStartMenuOnce) {
  struct Case {
    int startIndex;
    int shown;
  };
  // Index 2 is the third menu; a popup or a missing menu gives the first.
  const Case cases[] = {{-1, 0}, {2, 2}, {1, 0}, {7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startIndex);
    engine::Object& root = host.world().CreateObject("Root", &canvas());
    BaseMenu* menus[3];
    for (int i = 0; i < 3; ++i) {
      engine::Object& o = host.world().CreateObject("Menu" + std::to_string(i), &root);
      menus[i] = &o.AddComponent<BaseMenu>();
      menus[i]->popup = i == 1;
    }
    host.world().CreateObject("NotAMenu", &root);
    MenuController::startMenuIndex = c.startIndex;
    root.AddComponent<MenuController>();
    ASSERT_EQ(3u, MenuController::_list.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i == c.shown, menus[i]->object().activeSelf()) << i;
    EXPECT_EQ(-1, MenuController::startMenuIndex);
    EXPECT_EQ(menus[1], MenuController::GetMenu<BaseMenu>(1));
    EXPECT_EQ(nullptr, MenuController::GetMenu<BaseMenu>(3));
    EXPECT_EQ(60, host.world().time().targetFrameRate);
    host.world().DestroyImmediate(root);
  }
}
