/*
 * Presents a level's briefing and starts the level. Setup has to run before Play: it fills the
 * window for one level number and stores that level in GameLogic, from which _Play later picks the
 * scene to load. With no lives left, _Play shows a dialog instead, and its answer returns through
 * AnswerLifes, which calls _Play again after a refill. Build creates the controls with empty texts
 * and leaves the window hidden until a level is set up and the menu is shown.
 */
#include "screens/briefing_menu.h"

#include <cstdio>

#include "battle/game_logic.h"
#include "content/all_briefing.h"
#include "content/briefing.h"
#include "content/lecture.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/back_scale.h"
#include "screens/button_only_left.h"
#include "screens/level_select_menu.h"
#include "screens/menu_look.h"
#include "screens/wait_menu.h"

using engine::Object;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// Lecturers in LECTURER order and the pictures they wear.
constexpr std::array<const char*, BriefingMenu::kLecturers> kLecturerPictures{
    "icon_peas", "icon_pepper", "icon_sunflower", "icon_frog", "icon_eggplant", "icon_carrot"};

}  // namespace

// Only the first line of the shared header text is used, without trailing spaces, followed by the
// number counted from 1: level number 4 ends in "5".
std::string BriefingMenu::CaptionFor(int number) {
  std::string header = LocalizedTexts::GetValue(TEXT_ID::WIN_LOSE_HEADER);
  const size_t cut = header.find('\n');
  if (cut != std::string::npos) header.resize(cut);
  while (!header.empty() && header.back() == ' ') header.pop_back();
  return header + " " + std::to_string(number + 1);
}

// Matches by substring, so a texture name may carry any prefix or suffix around the part. The
// table is searched in order and the first hit wins, which matters for a name that contains two of
// the parts. An empty result means there is no picture.
std::string BriefingMenu::IconFor(const std::string& name) {
  struct Match {
    const char* part;
    const char* picture;
  };
  // The desk pictures drawn so far are the fighters', the power-ups', the birds' and the crates'.
  static constexpr Match kMatches[] = {{"corn", "icon_corn"},
                                       {"cucumber", "icon_cucumber"},
                                       {"peas", "icon_peas"},
                                       {"pepper", "icon_pepper"},
                                       {"pumpkin", "icon_pumpkin"},
                                       {"tomato", "icon_tomato"},
                                       {"aerobomb", "icon_airstrike"},
                                       {"airstrike", "icon_airstrike"},
                                       {"total_destroy", "icon_airstrike"},
                                       {"coins", "icon_coin"},
                                       {"health", "icon_first_aid"},
                                       {"help", "icon_first_aid"},
                                       {"slowdown", "icon_untouchable"},
                                       {"frog", "icon_frog"},
                                       {"eggplan", "icon_eggplant"},
                                       {"bird_blue", "icon_bird_blue"},
                                       {"bird_red", "icon_bird_red"},
                                       {"bird_yellow", "icon_bird_yellow"},
                                       {"gourmet", "icon_crate"}};
  for (const Match& m : kMatches)
    if (name.find(m.part) != std::string::npos) return m.picture;
  return "";
}

void BriefingMenu::Setup(int number) {
  level_ = number;
  const Briefing& briefing = AllBriefing::Get(number);
  if (engine::Text* label = caption.get()) label->text = CaptionFor(number);
  // Only the first lecture of a briefing is displayed; a briefing without lectures leaves the
  // caption and the description blank.
  const Lecture* lecture = briefing.lectures.empty() ? nullptr : &briefing.lectures.front();
  if (engine::Text* label = missionCaption.get()) label->text = lecture ? lecture->caption() : "";
  if (engine::Text* label = missionDescription.get()) label->text = lecture ? lecture->text() : "";
  // The lecturer pictures lie on top of each other in one place, so all are hidden before the
  // chosen one is shown. Otherwise the lecturer of the previous level would stay visible.
  for (auto& picture : missionLecturers)
    if (Object* o = picture.get()) o->SetActive(false);
  const int who = static_cast<int>(briefing.lecturer);
  // A lecturer value outside the table shows nobody instead of indexing past the array.
  if (who >= 0 && who < kLecturers)
    if (Object* o = missionLecturers[static_cast<size_t>(who)].get()) o->SetActive(true);
  if (engine::Image* icon = missionIcon.get()) {
    std::string picture;
    // -1 stands for no lecture and fails the range check below, so `picture` stays empty and the
    // icon is hidden.
    const int desk = lecture ? static_cast<int>(lecture->deskObject) : -1;
    if (desk >= 0 && desk < static_cast<int>(Briefing::TEXTURE_NAMES.size()))
      picture = IconFor(std::string(Briefing::TEXTURE_NAMES[static_cast<size_t>(desk)]));
    icon->object().SetActive(!picture.empty());
    if (!picture.empty()) icon->sprite = picture;
  }
  // Splits the number into a level within its location and the location: 47 becomes level 17 of
  // location 1. This is what ties the briefing on display to the level that Play starts.
  GameLogic::SetLevelLocationNumber(number % 30, number / 30);
}

void BriefingMenu::Play() {
  _Play();
}

void BriefingMenu::_Play() {
  if (loading_) return;
  // Lives are checked before `loading_` is set, so a refused start leaves the button usable for
  // another try.
  if (Upgrade::GetLifes() <= 0) {
    WaitMenu* dialog = healthMenu.get();
    // Without a dialog to offer a refill, the press has no effect.
    if (!dialog) return;
    const int seconds = Upgrade::GetNextSeconds();
    char clock[16];
    // The wait is written as minutes and seconds, each padded to two digits: 125 seconds becomes
    // "02:05".
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    // The answer comes back later, possibly after this menu is gone, so the callback holds a
    // handle and checks it before calling AnswerLifes.
    dialog->Show(LocalizedTexts::GetValue(TEXT_ID::BUY_LIFE_CAPTION),
                 MenuTexts::Get(MENU_TEXT::NEXT_LIFE) + " " + clock + "\n" +
                     LocalizedTexts::GetValue(TEXT_ID::BUY_LIFE_TEXT),
                 false, true, true, this, [self = engine::Ref<BriefingMenu>(this)](bool yes) {
                   if (BriefingMenu* b = self.get()) b->AnswerLifes(yes);
                 });
    return;
  }
  // Loading starts once: a second press while the scene loads must not load it again.
  loading_ = true;
  // The loading screen is opened before the request, so it is the menu on display while the scene
  // loads.
  if (BaseMenu* loading = loadingMenu.get()) loading->Open();
  world().LoadSceneAsync(BackScale::SceneNameFor(GameLogic::levelLocationNumber()));
}

void BriefingMenu::AnswerLifes(bool yes) {
  if (!yes) return;
  // After a successful refill the whole of _Play runs again, including the check for lives, so the
  // level starts only if there really is one to use. A failed refill leads to the notice about
  // medals below.
  if (LevelSelectMenu::RefillLives()) {
    _Play();
    return;
  }
  // This notice has no callback, because no answer to it changes anything here.
  if (WaitMenu* wait = waitMenu.get())
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_CAPTION),
               LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_TEXT), false, true, false, this,
               nullptr);
}

BriefingMenu& BriefingMenu::Build(Object& root) {
  Object& self = ui_look::Node(root, "BriefingMenu", Place::Fill());
  auto& menu = self.AddComponent<BriefingMenu>();
  // Shared by the button listeners below, so a click that arrives after the menu is destroyed does
  // nothing.
  const engine::Ref<BriefingMenu> ref(&menu);
  Object& window = menu_look::PopupWindow(self, {1500, 1000});
  menu.popupScale.emplace_back(&window);

  menu.caption = &ui_look::Label(window, "Caption",
                                 Place::At({0.5f, 1}, {0.5f, 1}, {0, -40}, {1300, 120}), "", 90);
  // One picture per lecturer is created at the same position. The index has to follow LECTURER
  // order, since Setup uses the lecturer's value to choose which one to show.
  for (int i = 0; i < kLecturers; ++i)
    menu.missionLecturers[static_cast<size_t>(i)] =
        &menu_look::Picture(window, "Lecturer_" + std::to_string(i),
                            Place::At({0, 0.5f}, kCentre, {230, 60}, {320, 320}),
                            kLecturerPictures[static_cast<size_t>(i)])
             .object();
  engine::Image& desk = ui_look::Panel(
      window, "Desk", Place::At({1, 0.5f}, kCentre, {-230, 60}, {300, 300}), menu_look::kWood, 40);
  // The desk is only a background for the icon and must not take presses.
  desk.raycastTarget = false;
  // The picture named here is a starting value; Setup replaces it or hides the icon.
  menu.missionIcon = &menu_look::Picture(desk.object(), "Icon", Place::Fill(30), "icon_coin");
  menu.missionCaption = &menu_look::InkLabel(
      window, "MissionCaption", Place::At(kCentre, kCentre, {0, 230}, {700, 100}), "", 60);
  menu.missionDescription = &menu_look::InkLabel(
      window, "MissionDescription", Place::At(kCentre, kCentre, {0, -20}, {700, 380}), "", 44);

  ButtonOnlyLeft& play = menu_look::CaptionButton(
      window, "BriefingPlay", Place::At({0.5f, 0}, {0.5f, 0}, {0, 50}, {520, 170}),
      menu_look::kGreen, LocalizedTexts::GetValue(TEXT_ID::PLAY_BUTTON), 90);
  play.onClick.AddListener([ref] {
    if (BriefingMenu* b = ref.get()) b->Play();
  });
  ButtonOnlyLeft& close =
      ui_look::RoundButton(window, "BriefingClose",
                           Place::At({1, 1}, kCentre, {-10, -10}, {120, 120}), menu_look::kRed, 60);
  menu_look::Picture(close.object(), "Icon", Place::Fill(22), "icon_exit");
  // Closing goes through the same rule as the device back key, so it acts only while this menu is
  // the one entitled to respond, and it brings back the menu it was opened from.
  close.onClick.AddListener([ref] {
    if (BriefingMenu* b = ref.get()) b->ClickBackButton();
  });

  // Hides the object directly, so building the menu does not disturb the records of the active
  // menu and popup.
  self.SetActive(false);
  return menu;
}
