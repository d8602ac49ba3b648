// The achievements screens: the list's rows show each achievement's progress and, once done,
// its completion text and mark; one row folds out at a time; the new-achievement window shows
// the level's queue in order, one per close, and hands back to the battle screen once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "screens/achievements_menu.h"
#include "screens/achievements_new_window.h"
#include "screens/achievements_tab.h"
#include "screens/button_only_left.h"
#include "shop_test_support.h"

using shop_test::ShopTest;

namespace {

// The queue of new achievements is static and outlives a test, so it is emptied both before and
// after each one. The menu is built by its member initialiser, which runs before the constructor
// body that hands it the wait popup.
class Achievements : public ShopTest {
 protected:
  Achievements() {
    Kelto_Progress::newAchievements.clear();
    menu.waitMenu = &wait;
  }
  ~Achievements() override { Kelto_Progress::newAchievements.clear(); }
  // Slots are looked up by the enum's number, so the tab must keep its rows in enum order.
  AchievementsSlot& Row(ACHIEVEMENT a) {
    return *menu.achievementsTab->slots[static_cast<size_t>(a)];
  }
  void Open() {
    menu.OpenWithBack(&screen);
    host.RunFrames(1);
  }
  AchievementsMenu& menu = AchievementsMenu::Build(canvas());
};

}  // namespace

TEST_F(Achievements, RowsShowTheProgress) {
  // Progress is given in percent, so 40 fills 0.4 of the bar. Leaving the number out completes the
  // achievement, while 98.5 still counts as not done and must not be rounded up.
  Kelto_Progress::UnlockAchievement(ACHIEVEMENT::BONUS, 40);
  Kelto_Progress::UnlockAchievement(ACHIEVEMENT::GODLIKE, 98.5f);
  Kelto_Progress::UnlockAchievement(ACHIEVEMENT::KING);
  Open();
  const struct {
    ACHIEVEMENT a;
    float fill;
    bool done;
  } cases[] = {{ACHIEVEMENT::TOMATO, 0, false},
               {ACHIEVEMENT::BONUS, 0.4f, false},
               {ACHIEVEMENT::GODLIKE, 0.985f, false},
               {ACHIEVEMENT::KING, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.a));
    AchievementsSlot& row = Row(c.a);
    const int a = static_cast<int>(c.a);
    EXPECT_EQ(AchievementsTab::Line(a, 0), Text(row.caption));
    EXPECT_EQ(AchievementsTab::Line(a, c.done ? 3 : 1), Text(row.description[0]));
    EXPECT_EQ(c.done, row.icons[3]->object().activeSelf());
    EXPECT_EQ(!c.done, row.icons[1]->object().activeSelf());
    EXPECT_EQ(c.done ? 1.0f : 0.45f, row.icons[0]->color.r);
    if (!c.done) {
      EXPECT_FLOAT_EQ(c.fill, row.icons[1]->fillAmount);
      // Icon 2 covers what icon 1 leaves free: at 40 percent they fill 0.6 and 0.4.
      EXPECT_NEAR(1 - c.fill, row.icons[2]->fillAmount, 1e-5);
    }
  }
  // Each of the 32 folded rows brings a gap of 8, and one more 8 closes the list.
  EXPECT_EQ(32 * (AchievementsTab::kFolded + 8) + 8, menu.achievementsTab->content->sizeDelta.y);
}

TEST_F(Achievements, ADoneRowFoldsOutWithItsPostButtons) {
  Kelto_Progress::UnlockAchievement(ACHIEVEMENT::KING);
  Open();
  AchievementsTab& list = *menu.achievementsTab;
  list.Foldout(static_cast<int>(ACHIEVEMENT::KING));
  AchievementsSlot& done = Row(ACHIEVEMENT::KING);
  EXPECT_EQ(AchievementsTab::kUnfolded, shop_rows::RowHeight(done.object()));
  for (const auto& o : done.toDisable) EXPECT_TRUE(o->activeSelf());
  // Posting says the service is not there; the achievement stays not posted.
  done.toDisable[2]->GetComponent<ButtonOnlyLeft>()->onClick.Invoke();
  EXPECT_EQ(&wait, BaseMenu::activePopupMenu());
  EXPECT_FALSE(Kelto_Progress::WasPostedFacebook(ACHIEVEMENT::KING));
  wait.Confirm();
  // Folding out a second row must fold the first one back. The wait popup is confirmed before
  // that, so it no longer stands over the list.
  list.Foldout(static_cast<int>(ACHIEVEMENT::TOMATO));
  AchievementsSlot& open = Row(ACHIEVEMENT::TOMATO);
  EXPECT_EQ(AchievementsTab::kFolded, shop_rows::RowHeight(done.object()));
  EXPECT_TRUE(open.toDisable[0]->activeSelf());
  // Entry 2 is the post button pressed above. An achievement that is not done folds out without it
  // and without entry 3.
  EXPECT_FALSE(open.toDisable[2]->activeSelf());
  EXPECT_FALSE(open.toDisable[3]->activeSelf());
}

TEST_F(Achievements, TheHiddenCounterShowsOnTheFifthPress) {
  Open();
  for (int i = 0; i < 4; ++i) menu.ShowAds();
  EXPECT_FALSE(menu.adsButtons[1]->activeSelf());
  menu.ShowAds();
  EXPECT_TRUE(menu.adsButtons[1]->activeSelf());
  auto* label = menu.adsButtons[1]->Find("Count")->GetComponent<engine::Text>();
  // A press with an index counts on that entry's label: only the number on the second line goes
  // up, keeping its leading zeros, and the first line stays.
  label->text = "A\n007";
  menu.ShowAds(0);
  EXPECT_EQ("A\n008", label->text);
}

TEST_F(Achievements, TheWindowShowsTheQueueInOrder) {
  AchievementsNewWindow& window = AchievementsNewWindow::Build(canvas());
  Kelto_Progress::newAchievements = {ACHIEVEMENT::KING, ACHIEVEMENT::BONUS, ACHIEVEMENT::POLKAN};
  std::vector<int> shown;
  // Show is called once. Each press of back then moves the same window on to the next queued
  // achievement, so it stays the active popup until the third press closes it.
  window.Show(&screen);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(&window, BaseMenu::activePopupMenu());
    shown.push_back(window._achievement);
    EXPECT_EQ(AchievementsTab::Line(window._achievement, 0), Text(window.caption));
    EXPECT_EQ(AchievementsTab::Line(window._achievement, 3) + "\n" +
                  AchievementsTab::Line(window._achievement, 4),
              Text(window.description));
    window.ClickBackButton();
  }
  // These are the enum numbers of KING, BONUS and POLKAN, in the order they were queued.
  EXPECT_EQ((std::vector<int>{7, 9, 31}), shown);
  EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());
  EXPECT_FALSE(window.object().activeSelf());
}
