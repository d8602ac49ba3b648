/*
 * Builds the achievements screen and runs its hidden press counters. Build creates the header, the
 * scrolling list and one row per achievement, then hands the parts to AchievementsMenu,
 * AchievementsTab and the row slots, which fill and arrange them later. The first frame connects
 * the rows to their list and settles the social buttons. Showing the screen puts the title back in
 * place of the two counters.
 */
#include "screens/achievements_menu.h"

#include <cstdio>

#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/achievements_new_window.h"
#include "screens/achievements_tab.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"
#include "screens/scroll_list.h"
#include "screens/shop_rows.h"
#include "services/kelto_platform.h"

using engine::Object;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kHeaderHeight = 220;

// Anchors to the parent's upper left corner and negates `y`, so callers give distances downwards:
// y = 14 is placed at -14.
Place TopLeft(float x, float y, engine::Vec2 size) {
  return Place::At({0, 1}, {0, 1}, {x, -y}, size);
}

}  // namespace

void AchievementsMenu::OnFirstFrame() {
  if (AchievementsTab* tab = achievementsTab.get()) {
    // Gives the rows their fold callback; until this has run, pressing a row does nothing.
    tab->Init();
    // The rows take `waitMenu` once, here, so it must be set before the first frame; a later
    // change does not reach them.
    for (const auto& slot : tab->slots)
      if (AchievementsSlot* s = slot.get()) s->waitMenu = waitMenu;
  }
  // Both conditions must hold for the buttons to stay: a game centre is present and the platform
  // is not the Android Play Market.
  const bool keep =
      Kelto_Platform::isGameCenter() && Kelto_Platform::current != PLATFORM::AndroidPlayMarket;
  if (!keep) {
    for (const auto& ref : socialButtons)
      if (Object* o = ref.get()) o->SetActive(false);
    socialButtons.clear();
  }
}

void AchievementsMenu::OnActivate() {
  // The list refills itself as it becomes active with the screen.
  ResetAds();
}

void AchievementsMenu::ResetAds() {
  // Showing the screen again restarts the count, so presses from an earlier visit do not add up
  // with new ones.
  _clickCount = 5;
  shop_rows::SetShown(adsButtons[0], true);
  shop_rows::SetShown(adsButtons[1], false);
  shop_rows::SetShown(adsButtons[2], false);
}

void AchievementsMenu::ShowAds() {
  _clickCount -= 1;
  // Starting from 5, the fourth press leaves 1 and returns; the fifth reaches 0 and swaps the
  // title for both counters.
  if (_clickCount > 0) return;
  shop_rows::SetShown(adsButtons[0], false);
  shop_rows::SetShown(adsButtons[1], true);
  shop_rows::SetShown(adsButtons[2], true);
}

void AchievementsMenu::ShowAds(int index) {
  // Only 0 and 1 are valid, since they map to entries 1 and 2 of `adsButtons`; entry 0 is the
  // title.
  if (index < 0 || index > 1) return;
  Object* counter = adsButtons[static_cast<size_t>(index) + 1].get();
  Object* labelObject = counter ? counter->Find("Count") : nullptr;
  auto* label = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
  if (!label) return;
  const std::string& text = label->text;
  const size_t cut = text.find('\n');
  // The label's text is the only store of the count. "A\n009" splits into "A" and 9 and is written
  // back as "A\n010". Without a line break the whole text is kept as the first line and counting
  // starts from 0.
  const std::string first = text.substr(0, cut);
  int n = 0;
  if (cut != std::string::npos) n = std::atoi(text.c_str() + cut + 1);
  char number[16];
  // Three digits are a minimum width: 7 becomes "007", while 1000 is written in full.
  std::snprintf(number, sizeof number, "%03d", n + 1);
  label->text = first + "\n" + number;
}

AchievementsMenu& AchievementsMenu::Build(Object& root, const std::string& name) {
  Object& self = ui_look::Node(root, name, Place::Fill());
  auto& menu = self.AddComponent<AchievementsMenu>();
  // The click handlers capture this Ref by value and check it at each press, rather than holding a
  // reference to a local of Build.
  const engine::Ref<AchievementsMenu> ref(&menu);
  menu_look::Picture(self, "Background", Place::At(kCentre, kCentre, {0, 0}, {2560, 1280}),
                     "menu_background");
  // The dim layer and the header only decorate, so they are taken out of pointer hit testing.
  ui_look::Panel(self, "Dim", Place::Fill(), {0.08f, 0.06f, 0.04f, 0.45f}, 0).raycastTarget = false;
  engine::Image& header =
      ui_look::Panel(self, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeaderHeight}},
                     menu_look::kWood, 0, true);
  header.topColor = ui_look::Lighter(menu_look::kWood, 0.25f);
  header.raycastTarget = false;
  ButtonOnlyLeft& back =
      ui_look::RoundButton(self, "AchievementsBack",
                           Place::At({0, 1}, {0, 1}, {40, -35}, {150, 150}), menu_look::kBlue, 75);
  menu_look::Picture(back.object(), "Icon", Place::Fill(26), "icon_back");
  back.onClick.AddListener([ref] {
    if (AchievementsMenu* m = ref.get()) m->ClickBackButton();
  });
  // The title doubles as the hidden counter's button.
  ButtonOnlyLeft& title = ui_look::RoundButton(
      self, "AchievementsTitle", Place::At({0.5f, 1}, {0.5f, 1}, {0, -35}, {700, 150}),
      menu_look::kGold, 60);
  ui_look::Label(title.object(), "Caption", Place::Fill(),
                 LocalizedTexts::GetValue(TEXT_ID::ACHIEV_HEADER), 88);
  title.onClick.AddListener([ref] {
    if (AchievementsMenu* m = ref.get()) m->ShowAds();
  });
  // Entry 0 is the title itself, so revealing the counters hides the title and clears the space
  // they share with it.
  menu.adsButtons[0] = &title.object();
  for (int i = 0; i < 2; ++i) {
    // The counters sit at x = -200 and x = 200, on the title's row. They are not hidden here;
    // ResetAds does that when the screen is activated.
    ButtonOnlyLeft& counter =
        ui_look::RoundButton(self, "AchievementsCounter_" + std::to_string(i),
                             Place::At({0.5f, 1}, {0.5f, 1}, {-200.0f + 400 * i, -35}, {360, 150}),
                             menu_look::kGold, 60);
    ui_look::Label(counter.object(), "Count", Place::Fill(), i == 0 ? "A\n000" : "B\n000", 48);
    counter.onClick.AddListener([ref, i] {
      if (AchievementsMenu* m = ref.get()) m->ShowAds(i);
    });
    menu.adsButtons[static_cast<size_t>(i) + 1] = &counter.object();
  }

  // The view is stretched vertically, so its height is relative to the parent: its top lies 220 +
  // 30 = 250 below the parent's top and it is 290 shorter, which leaves 40 free at the bottom.
  engine::Image& view = ui_look::Panel(
      self, "AchievementsList",
      {{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -kHeaderHeight - 30}, {1700, -kHeaderHeight - 70}},
      {0.1f, 0.08f, 0.07f, 0.35f}, 30);
  auto& scroll = view.object().AddComponent<ScrollList>();
  Object& content =
      ui_look::Node(view.object(), "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-24, 8}});
  scroll.content = content.GetComponent<engine::RectTransform>();
  auto& tab = content.AddComponent<AchievementsTab>();
  tab.content = scroll.content;
  tab.foldoutSprites = {"shop_fold_closed", "shop_fold_open"};
  const auto& pictures = AchievementsNewWindow::Pictures();
  for (int a = 0; a < kAchievementCount; ++a) {
    // Every row is created at the top with the folded height; AchievementsTab::Foldout later gives
    // each its real place.
    engine::Image& back =
        ui_look::Panel(content, "AchievementRow_" + std::to_string(a),
                       {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, AchievementsTab::kFolded}},
                       shop_rows::kBackColors[0], 28, true);
    Object& row = back.object();
    auto& slot = row.AddComponent<AchievementsSlot>();
    auto& button = row.AddComponent<ButtonOnlyLeft>();
    button.targetGraphic = &back;
    // A white disabled colour leaves the row's own background untinted when its button is
    // disabled.
    button.colors.disabledColor = engine::Color::white();
    // The index must match both the ACHIEVEMENT value and the position in `tab.slots`, because
    // progress, texts and folding are looked up by it.
    slot.index = a;
    menu_look::Picture(row, "Medal", TopLeft(20, 14, {160, 160}), "achievement_medal");
    slot.icons[0] = &menu_look::Picture(row, "Picture", TopLeft(55, 49, {90, 90}),
                                        pictures[static_cast<size_t>(a)]);
    slot.icons[3] =
        &menu_look::Picture(row, "Done", TopLeft(120, 110, {70, 70}), "achievement_done");
    slot.caption = &menu_look::InkLabel(row, "Caption", TopLeft(210, 12, {900, 66}), "", 52);
    slot.caption->alignment = engine::TextAnchor::MiddleLeft;
    for (int j = 0; j < 2; ++j) {
      slot.description[static_cast<size_t>(j)] = &menu_look::InkLabel(
          row, "Task_" + std::to_string(j), TopLeft(210, 80.0f + 46 * j, {1100, 46}), "", 36);
      slot.description[static_cast<size_t>(j)]->alignment = engine::TextAnchor::MiddleLeft;
    }
    // The progress bar: the done share in green, the rest in grey.
    engine::Image& fill =
        ui_look::Panel(row, "Progress", TopLeft(1320, 70, {200, 40}), menu_look::kGreen, 0);
    fill.type = engine::Image::Type::Filled;
    fill.raycastTarget = false;
    slot.icons[1] = &fill;
    engine::Image& rest =
        ui_look::Panel(row, "Remaining", TopLeft(1320, 70, {200, 40}), {0.55f, 0.5f, 0.45f, 1}, 0);
    rest.type = engine::Image::Type::Filled;
    // Both bars cover the same rectangle but fill from opposite ends, so amounts of 0.3 and 0.7
    // meet without overlapping.
    rest.fillOrigin = 1;
    rest.raycastTarget = false;
    slot.icons[2] = &rest;
    // At 200 from the top this lies below a folded row's 188, so it fits only in the unfolded
    // height of 296.
    engine::Text& percent =
        menu_look::InkLabel(row, "Percent", TopLeft(210, 200, {300, 70}), "", 44);
    slot.toDisable[0] = &percent.object();
    engine::Text& state = menu_look::InkLabel(row, "State", TopLeft(520, 200, {600, 70}), "", 44);
    slot.toDisable[1] = &state.object();
    const char* postIcons[2] = {"shop_like", "shop_follow"};
    for (int j = 0; j < 2; ++j) {
      // Offsets run leftwards from the lower right corner: -30 for the first button and -180 for
      // the second.
      ButtonOnlyLeft& post = ui_look::RoundButton(
          row, (j == 0 ? "AchievementPost_" : "AchievementTweet_") + std::to_string(a),
          Place::At({1, 0}, {1, 0}, {-30.0f - 150 * j, 16}, {130, 90}), menu_look::kBlue, 40);
      menu_look::Picture(post.object(), "Icon", Place::Fill(16), postIcons[j]);
      menu_look::Picture(post.object(), "Posted",
                         Place::At({1, 0}, {0.5f, 0.5f}, {-10, 10}, {60, 60}), "achievement_done")
          .object()
          .SetActive(false);
      // A fresh Ref to this row's slot goes into the handler by value, so each button acts on its
      // own row.
      const engine::Ref<AchievementsSlot> s(&slot);
      post.onClick.AddListener([s, j] {
        if (AchievementsSlot* slot = s.get()) j == 0 ? slot->PostFacebook() : slot->PostTwitter();
      });
      // Entries 2 and 3 hold the post buttons; AchievementsTab treats these two differently from
      // the details in 0 and 1.
      slot.toDisable[static_cast<size_t>(j) + 2] = &post.object();
    }
    slot.foldout = &menu_look::Picture(row, "Fold", Place::At({1, 1}, {1, 1}, {-30, -50}, {80, 80}),
                                       "shop_fold_closed");
    button.onClick.AddListener([s = engine::Ref<AchievementsSlot>(&slot)] {
      if (AchievementsSlot* slot = s.get()) slot->Foldout();
    });
    tab.slots[static_cast<size_t>(a)] = &slot;
  }
  menu.achievementsTab = &tab;
  // The screen is built hidden; it must be activated before it can be seen.
  self.SetActive(false);
  return menu;
}
