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
#include "screens/button_only_left.h"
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
constexpr float kChimeSeconds = 0.55f;
// Where the text begins across the panel: beside the picture, or at the left without one.
constexpr float kTextBesidePicture = 0.2f;

}  // namespace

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
  engine::Image& dim =
      ui_look::Panel(canvas, "HintPopup", Place::Fill(), {0.05f, 0.04f, 0.1f, 0.6f}, 0);
  Object& root = dim.object();
  auto& popup = root.AddComponent<HintPopup>();

  engine::Image& panel = ui_look::Panel(
      root, "HintPanel", Place::At(kCentre, kCentre, {0, -60}, kPanelSize), kPanelColor, 60, true);
  panel.topColor = ui_look::Lighter(kPanelColor, 0.5f);
  popup.popupScale.emplace_back(&panel.object());

  engine::Image& ribbon =
      ui_look::Panel(panel.object(), "HintCaption",
                     Place::At({0.5f, 1}, kCentre, {0, -6}, {520, 120}), kCaptionColor, 40, true);
  ribbon.topColor = ui_look::Lighter(kCaptionColor);
  ribbon.raycastTarget = false;
  ui_look::Label(ribbon.object(), "Caption", Place::Fill(),
                 LocalizedUIText::TextFor(TEXT_ID::HINT).value_or(""), 72);

  engine::Image& picture =
      ui_look::Panel(panel.object(), "HintPicture",
                     Place::At({0, 0.5f}, kCentre, {160, 50}, {230, 230}), Color::white(), 0);
  picture.raycastTarget = false;
  popup.picture = &picture;

  engine::Text& words =
      ui_look::Label(panel.object(), "HintText", Place::Span({0, 0.3f}, {1, 0.86f}, 40), "", 54);
  words.wrap = true;
  words.color = kTextColor;
  words.outline = 0;
  popup.text = &words;

  ButtonOnlyLeft& close =
      ui_look::RoundButton(panel.object(), "HintClose",
                           Place::At({0.5f, 0}, kCentre, {0, 40}, {460, 150}), kCloseColor, 60);
  ui_look::Label(close.object(), "Caption", Place::Fill(), HintTexts::Get(HintTexts::kHintClose),
                 68);
  close.onClick.AddListener([ref = engine::Ref<HintPopup>(&popup)] {
    ClickButton();
    if (HintPopup* p = ref.get()) p->Close();
  });
  popup.closeButton = &close;

  auto& chime = root.AddComponent<engine::AudioSource>();
  chime.clip = engine::ClipLibrary::Sound("hint_open", kChimeSeconds);

  root.SetActive(false);
  return popup;
}

void HintPopup::Show(int hint, std::function<void()> closed) {
  index = hint;
  closed_ = std::move(closed);
  const std::string drawn = PictureFor(hint);
  if (engine::Image* p = picture.get()) {
    p->sprite = drawn;
    p->object().SetActive(!drawn.empty());
  }
  if (engine::Text* t = text.get()) {
    t->text = HintTexts::Hint(hint);
    t->object().GetComponent<engine::RectTransform>()->anchorMin.x =
        drawn.empty() ? 0 : kTextBesidePicture;
  }
  Open();
  if (auto* chime = object().GetComponent<engine::AudioSource>()) chime->Play();
}

void HintPopup::Close() {
  if (!object().activeSelf()) return;
  std::function<void()> done = std::exchange(closed_, nullptr);
  SetActive(false);
  if (done) done();
}

void HintPopup::SetActive(bool shown) {
  BaseMenu::SetActive(shown);
  // Closed from outside (a restart closes every popup): the callback is dropped with it.
  if (!shown) closed_ = nullptr;
}

void HintPopup::ClickBackButton() {
  if (activePopupMenu() == this) Close();
}
