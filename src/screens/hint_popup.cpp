/*
 * Builds the hint popup hidden, fills it for a given hint and hands control back through a
 * callback when the player closes it. `Build` must come first, as it makes the text, picture and
 * button that `Show` fills. `Show` stores the callback; the button and the back key both end in
 * `Close`, which runs it, while `SetActive(false)` from elsewhere drops it unrun.
 */
#include "screens/hint_popup.h"

#include <string>
#include <utility>

#include "content/hint_texts.h"
#include "content/localized_ui_text.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/battle_popup_look.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"
#include "screens/ui_look.h"

using engine::Color;
using engine::Object;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kPanelSize{1240, 560};
constexpr Color kPanelColor{0.99f, 0.9f, 0.62f, 1};
constexpr Color kCaptionColor{0.92f, 0.5f, 0.14f, 1};
constexpr Color kCloseColor{0.36f, 0.74f, 0.22f, 1};
constexpr Color kTextColor{0.3f, 0.18f, 0.1f, 1};
// Where the text begins across the panel: beside the picture, or at the left without one.
constexpr float kTextBesidePicture = 0.2f;

}  // namespace

// An empty name is a normal answer: `Show` then hides the picture and lets the text start at the
// panel's left.
std::string HintPopup::PictureFor(int index) {
  switch (index) {
    case 0:
    case 14:
      return "portrait_sunflower";
    case 1:
      return "portrait_tomato";
    case 10:
      return "quake_stone";
    case 11:
      return "portrait_pumpkin";
    case 15:
      return "buble_4";  // the reload bubble over a fighter
    default:
      return "";
  }
}

HintPopup& HintPopup::Build(Object& canvas) {
  // The dim backdrop takes every press, so nothing reaches the field under the hint.
  Object& root = battle_popup_look::Backdrop(canvas, "HintPopup");
  auto& popup = root.AddComponent<HintPopup>();

  engine::Image& panel = battle_popup_look::Sheet(popup, "HintPanel", 60, kPanelSize, kPanelColor);
  battle_popup_look::Ribbon(panel, "HintCaption", 520, kCaptionColor,
                            LocalizedUIText::TextFor(TEXT_ID::HINT).value_or(""));

  engine::Image& picture =
      ui_look::Panel(panel.object(), "HintPicture",
                     Place::At({0, 0.5f}, kCentre, {160, 50}, {230, 230}), Color::white(), 0);
  picture.raycastTarget = false;
  popup.picture = &picture;

  popup.text = &battle_popup_look::BodyText(
      panel, "HintText", Place::Span({0, 0.3f}, {1, 0.86f}, 40), "", 54, kTextColor);

  ButtonOnlyLeft& close = menu_look::CaptionButton(
      panel.object(), "HintClose", Place::At({0.5f, 0}, kCentre, {0, 40}, {460, 150}), kCloseColor,
      HintTexts::Get(HintTexts::kHintClose), 68);
  // The listener holds a `Ref` and looks the popup up at the press, so `Close` is skipped if the
  // popup can no longer be reached.
  close.onClick.AddListener([ref = engine::Ref<HintPopup>(&popup)] {
    ClickButton();
    if (HintPopup* p = ref.get()) p->Close();
  });
  popup.closeButton = &close;

  battle_popup_look::AddChime(root);
  root.SetActive(false);
  return popup;
}

void HintPopup::Show(int hint, std::function<void()> closed) {
  index = hint;
  // A hint shown over one still open replaces the earlier callback without running it.
  closed_ = std::move(closed);
  const std::string drawn = PictureFor(hint);
  if (engine::Image* p = picture.get()) {
    p->sprite = drawn;
    p->object().SetActive(!drawn.empty());
  }
  if (engine::Text* t = text.get()) {
    // The left anchor is set on each call because the same text object serves hints with and
    // without a picture; 0.2 of the 1240-unit panel is 248 units.
    t->text = HintTexts::Hint(hint);
    t->object().GetComponent<engine::RectTransform>()->anchorMin.x =
        drawn.empty() ? 0 : kTextBesidePicture;
  }
  Open();
  if (auto* chime = object().GetComponent<engine::AudioSource>()) chime->Play();
}

void HintPopup::Close() {
  if (!object().activeSelf()) return;
  // The callback must be moved out before `SetActive(false)`, which clears `closed_`. It runs
  // last, so a callback that shows the next hint finds this one already closed and its new
  // callback is not wiped.
  std::function<void()> done = std::exchange(closed_, nullptr);
  SetActive(false);
  if (done) done();
}

void HintPopup::SetActive(bool shown) {
  BaseMenu::SetActive(shown);
  // Closed from outside (a restart closes every popup): the callback is dropped with it.
  if (!shown) closed_ = nullptr;
}

// Going through `Close` makes the back key run the callback just as the button does.
void HintPopup::ClickBackButton() {
  if (activePopupMenu() == this) Close();
}
