/*
 * Builds and runs the popup that offers a fighter at its top level. Build lays out the sheet once
 * and leaves it hidden; each Show fills in the fighter, stores the caller's callback and opens it.
 * Both buttons and the back key end in Answer, which closes the popup and then passes the choice
 * on. The callback lives in answered_ from Show until the first answer, or until the popup is
 * hidden by other means, in which case it is dropped without being called.
 */
#include "screens/temp_upgrade_popup.h"

#include <cctype>
#include <string>
#include <utility>

#include "content/hint_texts.h"
#include "content/localized_ui_text.h"
#include "economy/upgrade_entity.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/battle_popup_look.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"
#include "screens/ui_look.h"

using engine::Color;
using engine::Object;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kPanelSize{1240, 600};
constexpr Color kPanelColor{0.86f, 0.94f, 0.98f, 1};
constexpr Color kCaptionColor{0.3f, 0.55f, 0.85f, 1};
constexpr Color kTakeColor{0.36f, 0.74f, 0.22f, 1};
constexpr Color kDeclineColor{0.62f, 0.6f, 0.56f, 1};
constexpr Color kTextColor{0.12f, 0.2f, 0.3f, 1};

// The picture of fighter `index` (an UPGRADE_ENTITY); empty for none.
std::string PortraitOf(int index) {
  // An index below 0 or past PEPPER has no picture; the empty name makes Show hide the portrait.
  if (index < 0 || index > static_cast<int>(UPGRADE_ENTITY::PEPPER)) return "";
  std::string picture = "portrait_" + std::string(EnumName(static_cast<UPGRADE_ENTITY>(index)));
  // tolower is undefined for negative values other than EOF, hence the step through unsigned char.
  for (char& c : picture) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return picture;
}

std::string Interface(TEXT_ID id) {
  return LocalizedUIText::TextFor(id).value_or("");
}

// x is measured from the middle of the panel's bottom edge. With y at 40 and a height of 150 the
// button reaches from 35 units below that edge to 115 above it.
ButtonOnlyLeft& AnswerButton(TempUpgradePopup& popup, Object& panel, const char* name, float x,
                             Color color, const std::string& caption, bool take) {
  ButtonOnlyLeft& button = menu_look::CaptionButton(
      panel, name, Place::At({0.5f, 0}, kCentre, {x, 40}, {440, 150}), color, caption, 64);
  // The listener holds a Ref rather than the popup itself, so a press after the popup is gone does
  // nothing.
  button.onClick.AddListener([ref = engine::Ref<TempUpgradePopup>(&popup), take] {
    BaseMenu::ClickButton();
    if (TempUpgradePopup* p = ref.get()) p->Answer(take);
  });
  return button;
}

}  // namespace

TempUpgradePopup& TempUpgradePopup::Build(Object& canvas) {
  Object& root = battle_popup_look::Backdrop(canvas, "TempUpgradePopup");
  auto& popup = root.AddComponent<TempUpgradePopup>();

  engine::Image& panel =
      battle_popup_look::Sheet(popup, "TempUpgradePanel", 70, kPanelSize, kPanelColor);
  battle_popup_look::Ribbon(panel, "TempUpgradeCaption", 560, kCaptionColor,
                            Interface(TEXT_ID::TEMP_CAPTION));

  engine::Image& portrait =
      ui_look::Panel(panel.object(), "TempUpgradePortrait",
                     Place::At({0, 1}, kCentre, {160, -230}, {240, 240}), Color::white(), 0);
  portrait.raycastTarget = false;
  popup.portrait = &portrait;

  engine::Text& name =
      ui_look::Label(panel.object(), "TempUpgradeFighter",
                     Place::At({0.5f, 1}, kCentre, {0, -150}, {1100, 100}), "", 76);
  name.color = kCaptionColor;
  name.outline = 0;
  popup.fighterName = &name;

  // On a sheet 1240 units wide the text starts at 0.2 * 1240 + 40 = 288, just right of the
  // portrait, which ends at 160 + 120 = 280.
  battle_popup_look::BodyText(panel, "TempUpgradeText", Place::Span({0.2f, 0.3f}, {1, 0.72f}, 40),
                              Interface(TEXT_ID::TEMP_DESCRIPTION_SHOW), 56, kTextColor);

  popup.takeButton = &AnswerButton(popup, panel.object(), "TempUpgradeTake", 250, kTakeColor,
                                   HintTexts::Get(HintTexts::kTempTake), true);
  popup.declineButton =
      &AnswerButton(popup, panel.object(), "TempUpgradeDecline", -250, kDeclineColor,
                    HintTexts::Get(HintTexts::kTempDecline), false);

  battle_popup_look::AddChime(root);
  root.SetActive(false);
  return popup;
}

void TempUpgradePopup::Show(int index, int level, std::function<void(bool)> answered) {
  fighter = index;
  value = level;
  answered_ = std::move(answered);
  if (engine::Text* t = fighterName.get()) t->text = HintTexts::Fighter(index);
  if (engine::Image* picture = portrait.get()) {
    picture->sprite = PortraitOf(index);
    picture->object().SetActive(!picture->sprite.empty());
  }
  Open();
  if (auto* chime = object().GetComponent<engine::AudioSource>()) chime->Play();
}

void TempUpgradePopup::Answer(bool take) {
  if (!object().activeSelf()) return;
  // Taken out first, because SetActive(false) clears answered_ and the answer would be lost. Since
  // the popup is closed before the call, the callback may call Show again.
  std::function<void(bool)> done = std::exchange(answered_, nullptr);
  SetActive(false);
  if (done) done(take);
}

void TempUpgradePopup::SetActive(bool shown) {
  BaseMenu::SetActive(shown);
  if (!shown) answered_ = nullptr;
}

void TempUpgradePopup::ClickBackButton() {
  if (activePopupMenu() == this) Answer(false);
}
