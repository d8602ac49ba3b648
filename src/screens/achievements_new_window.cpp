/*
 * Announces newly reached achievements one at a time and then lets the battle finish. Show takes
 * the front entry from the queue in Kelto_Progress and fills the window with it. Closing calls
 * Show again while entries remain; after the last one it calls GameOver on the menu behind, if
 * that is a GameMenu. Build creates the window hidden, and both post buttons lead to the same
 * notice that the service is unavailable.
 */
#include "screens/achievements_new_window.h"

#include "battle/game_logic.h"
#include "content/localization_kelto.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/achievement_desc.h"
#include "economy/kelto_progress.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/achievements_tab.h"
#include "screens/button_only_left.h"
#include "screens/game_menu.h"
#include "screens/menu_look.h"
#include "screens/shop_rows.h"
#include "screens/wait_menu.h"
#include "services/kelto_platform.h"

using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// How many lines achievement `a`'s text has (a text may lack its done lines).
int LineCount(int a) {
  if (a < 0 || a >= kAchievementCount) return 0;
  const std::string& text =
      AchievementDesc::list()[static_cast<size_t>(a)].In(Localization_Kelto::language());
  // Lines are line breaks plus one, so an empty text still counts as one line.
  int n = 1;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace

const std::vector<std::string>& AchievementsNewWindow::Pictures() {
  // The order must follow ACHIEVEMENT, since the value is used directly as the index. The
  // achievements list reads an entry for every value below kAchievementCount without a bounds
  // check, so a new achievement needs a picture here too.
  static const std::vector<std::string> kPictures = {
      "icon_tomato",   "icon_pumpkin",    "icon_cucumber", "icon_corn",        "comics_smashed",
      "comics_kaboom", "comics_pow",      "comics_attack", "comics_flash",     "bonus_sheet",
      "icon_peas",     "quake_stone",     "pumpkin_arrow", "heal_icon",        "boom",
      "comics_stun",   "comics_godlike",  "fertilizer",    "icon_untouchable", "slow_mark",
      "comics_rocks",  "parachute_bomb",  "fly_bomb",      "poison_bubbles",   "plate_shards",
      "icon_frog",     "rocket_trail",    "freeze_ice",    "comics_freeze",    "comics_clink",
      "wick_spark",    "icon_upgrade_all"};
  return kPictures;
}

void AchievementsNewWindow::Show(BaseMenu* backMenu) {
  // Returning before anything changes leaves the window and the stored achievement as they were.
  if (Kelto_Progress::newAchievements.empty()) return;
  _achievement = static_cast<int>(Kelto_Progress::newAchievements.front());
  // The entry leaves the queue as it is shown, so ClickBackButton can tell from the queue alone
  // whether another one follows.
  Kelto_Progress::newAchievements.erase(Kelto_Progress::newAchievements.begin());
  const int a = _achievement;
  shop_rows::SetText(caption, AchievementsTab::Line(a, 0));
  // The completion text when the row has it, else the task: never a line the text lacks.
  const bool doneLines = LineCount(a) >= 4;
  shop_rows::SetText(description, AchievementsTab::Line(a, doneLines ? 3 : 1) + "\n" +
                                      AchievementsTab::Line(a, doneLines ? 4 : 2));
  // An achievement beyond the picture list leaves the icon unchanged instead of reading past the
  // end.
  if (a >= 0 && a < static_cast<int>(achievementSprites.size()))
    shop_rows::SetSprite(icon, achievementSprites[static_cast<size_t>(a)]);
  engine::Log("AchievementsNewWindow shows " + std::string(EnumName(static_cast<ACHIEVEMENT>(a))));
  OpenWithBack(backMenu);
  // The post buttons are set on each showing, and appear only when the platform settings supply a
  // social link.
  const bool links = Kelto_Platform::social_link().has_value();
  for (const auto& b : postButtons)
    if (ButtonOnlyLeft* button = b.get()) button->object().SetActive(links);
}

void AchievementsNewWindow::ClickBackButton() {
  // The pointer is taken first because it is needed both for showing the next entry and after
  // `_backMenu` has been reset.
  BaseMenu* back = _backMenu.get();
  if (!Kelto_Progress::newAchievements.empty()) {
    Show(back);
    return;
  }
  SetActive(false);
  _backMenu.reset();
  // The cast gives null for a missing menu or one that is not the battle screen, and then closing
  // is all that happens. GameOver receives true when the battle was not lost.
  if (auto* battle = dynamic_cast<GameMenu*>(back)) battle->GameOver(!GameLogic::isLose());
}

void AchievementsNewWindow::PostFacebook() {
  engine::Log("AchievementsNewWindow post: the social network is not available");
  // The notice gets this window as its menu argument; without a wait menu the press leaves just a
  // log entry.
  if (WaitMenu* wait = waitMenu.get())
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
               MenuTexts::Get(MENU_TEXT::SERVICE_UNAVAILABLE), false, true, false, this, nullptr);
}

void AchievementsNewWindow::PostTwitter() {
  PostFacebook();
}

AchievementsNewWindow& AchievementsNewWindow::Build(engine::Object& parent,
                                                    const std::string& name) {
  engine::Object& self = ui_look::Node(parent, name, Place::Fill());
  auto& window = self.AddComponent<AchievementsNewWindow>();
  const engine::Ref<AchievementsNewWindow> ref(&window);
  engine::Object& frame = menu_look::PopupWindow(self, {1300, 820});
  // The popup scaling is given the inner frame, not the full-size node around it.
  window.popupScale = {&frame};
  engine::Image& ribbon =
      menu_look::Picture(frame, "Ribbon", Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -10}, {1100, 200}),
                         "achievement_ribbon");
  ui_look::Label(ribbon.object(), "Header", Place::At(kCentre, kCentre, {0, 14}, {900, 110}),
                 LocalizedTexts::GetValue(TEXT_ID::ACHIEV_POPUP_HEADER), 74);
  engine::Image& medal = menu_look::Picture(
      frame, "Medal", Place::At({0, 0.5f}, {0, 0.5f}, {70, 40}, {330, 330}), "achievement_medal");
  // Built without a picture; Show sets the one that belongs to the achievement.
  window.icon = &menu_look::Picture(medal.object(), "Icon", Place::Fill(80), "");
  window.caption = &menu_look::InkLabel(frame, "Caption",
                                        Place::At({0, 1}, {0, 1}, {440, -180}, {790, 110}), "", 70);
  window.caption->alignment = engine::TextAnchor::MiddleLeft;
  window.description = &menu_look::InkLabel(
      frame, "Description", Place::At({0, 1}, {0, 1}, {440, -300}, {790, 240}), "", 48);
  window.description->alignment = engine::TextAnchor::UpperLeft;
  ButtonOnlyLeft& close = menu_look::CaptionButton(
      frame, "AchievementNewClose", Place::At({0.5f, 0}, {0.5f, 0}, {0, 50}, {420, 140}),
      menu_look::kGreen, MenuTexts::Get(MENU_TEXT::ACHIEV_CLOSE), 60);
  close.onClick.AddListener([ref] {
    if (AchievementsNewWindow* w = ref.get()) w->ClickBackButton();
  });
  const char* postNames[2] = {"AchievementNewPost", "AchievementNewTweet"};
  const char* postIcons[2] = {"shop_like", "shop_follow"};
  for (int i = 0; i < 2; ++i) {
    // The buttons sit at -60 and -220 from the right edge, so 20 remain between their widths of
    // 140.
    ButtonOnlyLeft& post = ui_look::RoundButton(
        frame, postNames[i], Place::At({1, 0}, {1, 0}, {-60.0f - 160 * i, 50}, {140, 140}),
        menu_look::kBlue, 70);
    menu_look::Picture(post.object(), "Icon", Place::Fill(24), postIcons[i]);
    post.onClick.AddListener([ref, i] {
      if (AchievementsNewWindow* w = ref.get()) i == 0 ? w->PostFacebook() : w->PostTwitter();
    });
    window.postButtons[static_cast<size_t>(i)] = &post;
  }
  // The window keeps its own copy of the names; Show checks its index against this copy.
  window.achievementSprites = Pictures();
  self.SetActive(false);
  return window;
}
