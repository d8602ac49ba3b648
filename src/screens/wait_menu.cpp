/*
 * Runs one reusable dialog whose parts are switched on and off for each use. BuildLook creates the
 * controls once and wires the buttons; Show then sets texts, visibility and callback. OK ends in
 * Confirm, the no button and the back key in ClickBackButton, and both close the dialog before
 * they answer. The pending callback sits in _callback and is moved out before it is called, so one
 * Show gives at most one answer.
 */
#include "screens/wait_menu.h"

#include <cmath>
#include <utility>

#include "content/menu_texts.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"

using engine::Object;
using ui_look::Place;

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kWindowSize{1150, 720};
constexpr engine::Vec2 kButtonSize{380, 140};
constexpr float kButtonsY = -235;
// Distance of each button from the middle, not between the two: centres 440 apart and 380 wide
// leave a gap of 60.
constexpr float kButtonsApart = 220;

void SetShown(const engine::Ref<Object>& ref, bool shown) {
  if (Object* o = ref.get()) o->SetActive(shown);
}

// Looks at the object's own flag, so the answer does not depend on whether the dialog around it is
// visible.
bool Shown(const Object* o) {
  return o != nullptr && o->activeSelf();
}

}  // namespace

void WaitMenu::Show(const std::string& captionText, const std::string& descriptionText,
                    bool showCamoline, bool showOk, bool showNo, BaseMenu* back,
                    Callback callback) {
  if (engine::Text* t = caption.get()) t->text = captionText;
  if (engine::Text* t = description.get()) t->text = descriptionText;
  SetShown(camoline, showCamoline);
  if (ButtonOnlyLeft* ok = okButton.get()) {
    ok->object().SetActive(showOk);
    // Alone, the OK button stands in the middle; beside a no button, on the left.
    if (auto* rt = ok->object().GetComponent<engine::RectTransform>())
      rt->anchoredPosition = {showNo ? -kButtonsApart : 0, kButtonsY};
  }
  if (engine::Text* t = okCaption_.get())
    t->text = MenuTexts::Get(showNo ? MENU_TEXT::YES : MENU_TEXT::OK);
  OpenWithBack(back);
  // A callback still pending from an earlier Show is overwritten and gets no answer. An empty one
  // is allowed, as both exits test it before calling.
  _callback = std::move(callback);
  SetShown(noButton[0], showNo);
  SetShown(noButton[1], !showNo);
}

void WaitMenu::Confirm() {
  // Calls the base version by name: this class's ClickBackButton would take the callback and
  // answer false.
  BaseMenu::ClickBackButton();
  // Taken out before the call: a closed dialog answers once, and the callback may show the
  // dialog again with a callback of its own.
  if (Callback callback = std::exchange(_callback, nullptr)) callback(true);
}

bool WaitMenu::hasButtons() const {
  const ButtonOnlyLeft* ok = okButton.get();
  // noButton[1] is only an empty spacer, so it does not count as a way out.
  return Shown(noButton[0].get()) || (ok && Shown(&ok->object()));
}

void WaitMenu::ClickBackButton() {
  if (!hasButtons()) return;
  if (activePopupMenu() != this) return;
  BaseMenu::ClickBackButton();
  if (Callback callback = std::exchange(_callback, nullptr)) callback(false);
}

void WaitMenu::Tick() {
  BaseMenu::Tick();
  // The sand-glass of a busy box turns slowly.
  if (Object* picture = camoline.get(); picture && picture->activeSelf()) {
    // 120 degrees a second make a full turn in three seconds; the remainder by 360 keeps the angle
    // small however long the box stays open.
    spin_ = std::fmod(spin_ + 120 * time().deltaTime, 360.0f);
    picture->transform().SetLocalEulerAngles({0, 0, -spin_});
  }
}

// Leaves the object active and the controls in their starting state; the caller hides the dialog,
// as Build does, and Show sets what is visible.
Object& WaitMenu::BuildLook(WaitMenu& menu, const std::string& okName, const std::string& noName) {
  Object& self = menu.object();
  const std::string& name = self.name();
  Object& window = menu_look::PopupWindow(self, kWindowSize);
  menu.popupScale = {&window};
  menu.caption = &menu_look::InkLabel(window, "Caption",
                                      Place::At(kCentre, kCentre, {0, 250}, {1000, 110}), "", 76);
  menu.description = &menu_look::InkLabel(
      window, "Description", Place::At(kCentre, kCentre, {0, 60}, {1000, 260}), "", 54);
  menu.camoline =
      &menu_look::Picture(window, "Camoline", Place::At(kCentre, kCentre, {0, -70}, {130, 130}),
                          "wait_glass")
           .object();
  ButtonOnlyLeft& ok = menu_look::CaptionButton(
      window, okName.empty() ? name + "Ok" : okName,
      Place::At(kCentre, kCentre, {-kButtonsApart, kButtonsY}, kButtonSize), menu_look::kGreen,
      MenuTexts::Get(MENU_TEXT::OK));
  ok.onClick.AddListener([ref = engine::Ref<WaitMenu>(&menu)] {
    if (WaitMenu* m = ref.get()) m->Confirm();
  });
  menu.okButton = &ok;
  // Relies on CaptionButton creating a child named "Caption", as the result of Find is used
  // directly.
  menu.okCaption_ = ok.object().Find("Caption")->GetComponent<engine::Text>();
  ButtonOnlyLeft& no =
      menu_look::CaptionButton(window, noName.empty() ? name + "No" : noName,
                               Place::At(kCentre, kCentre, {kButtonsApart, kButtonsY}, kButtonSize),
                               menu_look::kRed, MenuTexts::Get(MENU_TEXT::NO));
  no.onClick.AddListener([ref = engine::Ref<WaitMenu>(&menu)] {
    if (WaitMenu* m = ref.get()) m->ClickBackButton();
  });
  menu.noButton[0] = &no.object();
  menu.noButton[1] = &ui_look::Node(
      window, "NoSpace", Place::At(kCentre, kCentre, {kButtonsApart, kButtonsY}, kButtonSize));
  return window;
}

WaitMenu& WaitMenu::Build(Object& root, const std::string& name) {
  Object& self = ui_look::Node(root, name, Place::Fill());
  auto& menu = self.AddComponent<WaitMenu>();
  BuildLook(menu);
  self.SetActive(false);
  return menu;
}
