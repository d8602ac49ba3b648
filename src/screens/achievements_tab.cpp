/*
 * Fills the achievement rows from saved progress and localized texts, and lays them out with at
 * most one unfolded. Init gives every row a callback into the list, so a press travels from the
 * slot to AchievementsTab::Foldout with the row's index. Setup refreshes the contents and then
 * calls Foldout, which sets positions, heights and the visibility of the details. Line supplies
 * the texts here and for the new-achievement window.
 */
#include "screens/achievements_tab.h"

#include <algorithm>
#include <vector>

#include "content/localization_kelto.h"
#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "economy/achievement_desc.h"
#include "economy/kelto_progress.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/shop_rows.h"
#include "screens/wait_menu.h"
#include "services/kelto_platform.h"

using shop_rows::SetShown;
using shop_rows::SetSprite;
using shop_rows::SetText;

namespace {

constexpr engine::Color kGrey{0.45f, 0.45f, 0.45f, 1};

float Progress(int a) {
  // Turns a percentage into a share: 45 becomes 0.45, and 1 or more counts as done.
  return Kelto_Progress::GetAchievementProgress(static_cast<ACHIEVEMENT>(a)) * 0.01f;
}

void SetPostButton(const engine::Ref<engine::Object>& ref, bool posted) {
  engine::Object* o = ref.get();
  if (!o) return;
  // A post already made disables its button and shows the mark; a missing button or mark is
  // skipped.
  if (auto* b = o->GetComponent<ButtonOnlyLeft>()) b->SetInteractable(!posted);
  if (engine::Object* mark = o->Find("Posted")) mark->SetActive(posted);
}

}  // namespace

std::string AchievementsTab::Line(int a, int line) {
  if (a < 0 || a >= kAchievementCount) return {};
  const std::string& text =
      AchievementDesc::list()[static_cast<size_t>(a)].In(Localization_Kelto::language());
  std::vector<std::string> lines;
  size_t start = 0;
  // Cuts at each line break and keeps empty lines, so line numbers stay fixed: "A\n\nB" gives "A",
  // an empty line and "B". The rest after the last break is added below.
  for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
    lines.push_back(text.substr(start, at - start));
  lines.push_back(text.substr(start));
  return line >= 0 && line < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line)]
                                                            : std::string();
}

std::string AchievementsTab::PostMessage(int a) {
  std::string message = LocalizedTexts::GetValue(TEXT_ID::SOCIAL_DONE) + " " + Line(a, 1);
  // The second task line is optional; checking it avoids a trailing space.
  if (!Line(a, 2).empty()) message += " " + Line(a, 2);
  return message;
}

void AchievementsSlot::Foldout() {
  if (foldoutCallbak) foldoutCallbak(index);
}

void AchievementsSlot::PostFacebook() {
  // Posting reaches no social network from this edition: the player is told at once, the
  // achievement stays not posted and nothing waits for an answer.
  engine::Log("AchievementsSlot post: the social network is not available");
  if (WaitMenu* wait = waitMenu.get())
    wait->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
               MenuTexts::Get(MENU_TEXT::SERVICE_UNAVAILABLE), false, true, false,
               BaseMenu::activeMenu(), nullptr);
}

void AchievementsSlot::PostTwitter() {
  PostFacebook();
}

void AchievementsTab::Init() {
  // The callbacks hold a Ref and test it when called, instead of keeping a bare `this`.
  const engine::Ref<AchievementsTab> self(this);
  for (const auto& ref : slots)
    if (AchievementsSlot* slot = ref.get())
      slot->foldoutCallbak = [self](int index) {
        if (AchievementsTab* tab = self.get()) tab->Foldout(index);
      };
}

void AchievementsTab::Setup() {
  // Clearing the selection before the refill makes the list open with all rows folded.
  _selectedSlot = -1;
  for (const auto& ref : slots) {
    AchievementsSlot* slot = ref.get();
    if (!slot) continue;
    const int a = slot->index;
    const float p = Progress(a);
    const bool done = p >= 1;
    if (engine::Image* picture = slot->icons[0].get())
      picture->color = done ? engine::Color::white() : kGrey;
    // The two fills complement each other: 0.3 done leaves 0.7 remaining. For a done row both are
    // hidden in favour of the mark.
    if (engine::Image* fill = slot->icons[1].get()) fill->fillAmount = p;
    if (engine::Image* rest = slot->icons[2].get()) rest->fillAmount = 1 - p;
    SetShown(slot->icons[1], !done);
    SetShown(slot->icons[2], !done);
    SetShown(slot->icons[3], done);
    SetText(slot->description[0], Line(a, done ? 3 : 1));
    SetText(slot->description[1], Line(a, done ? 4 : 2));
    // Unfinished rows are skipped here because Foldout keeps their post buttons hidden.
    if (done) {
      SetPostButton(slot->toDisable[2],
                    Kelto_Progress::WasPostedFacebook(static_cast<ACHIEVEMENT>(a)));
      SetPostButton(slot->toDisable[3],
                    Kelto_Progress::WasPostedTwitter(static_cast<ACHIEVEMENT>(a)));
    }
    SetText(slot->caption, Line(a, 0));
    // The details: how far it has come, and whether it is done.
    if (engine::Object* o = slot->toDisable[0].get())
      if (auto* t = o->GetComponent<engine::Text>())
        t->text = std::to_string(static_cast<int>(std::min(p, 1.0f) * 100)) + "%";
    if (engine::Object* o = slot->toDisable[1].get())
      if (auto* t = o->GetComponent<engine::Text>())
        t->text = done ? MenuTexts::Get(MENU_TEXT::ACHIEV_DONE) : Line(a, 0);
  }
  // A folded row takes 188 + 8 = 196, so 32 rows and a closing gap make 6280. Foldout computes the
  // height again from the rows it really places.
  shop_rows::SetContentHeight(content, 196.0f * slots.size() + kGap);
  // Selects no row, but still runs the layout and hides the details of every active row.
  Foldout(-1);
}

void AchievementsTab::Foldout(int index) {
  // Pressing the open row again closes it; pressing another moves the selection, which folds the
  // earlier one in the loop below.
  _selectedSlot = index == _selectedSlot ? -1 : index;
  const bool links = Kelto_Platform::social_link().has_value();
  float y = 0;
  for (const auto& ref : slots) {
    AchievementsSlot* slot = ref.get();
    // Inactive rows take no space, so the rows after them move up.
    if (!slot || !shop_rows::RowActive(slot->object())) continue;
    const bool selected = slot->index == _selectedSlot;
    const float height = selected ? kUnfolded : kFolded;
    shop_rows::PlaceRow(slot->object(), y, height);
    const bool done = Progress(slot->index) >= 1;
    for (size_t j = 0; j < slot->toDisable.size(); ++j)
      SetShown(slot->toDisable[j], selected && (j < 2 || (done && links)));
    SetSprite(slot->foldout, foldoutSprites[selected ? 1 : 0]);
    // A folded row advances by 196 and the unfolded one by 296 + 8 = 304, pushing later rows down
    // by 108.
    y += height + kGap;
  }
  shop_rows::SetContentHeight(content, y + kGap);
}
