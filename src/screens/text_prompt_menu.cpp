/*
 * Runs a one-line editor for capital letters and digits. Build makes the hidden window, Show
 * resets and opens it, and Tick turns key presses into Type calls while it is visible. text_ is
 * the real content; Refresh redraws the field on screen from it. Confirm and ClickBackButton are
 * the two ways out: each works only while this is the active popup, closes it and then calls its
 * callback, which stays set for the next use.
 */
#include "screens/text_prompt_menu.h"

#include "content/localized_texts.h"
#include "content/menu_texts.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/button_only_left.h"
#include "screens/menu_look.h"

using ui_look::Place;

namespace {
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
}

void TextPromptMenu::Show(const std::string& titleText, const std::string& messageText,
                          const std::string& hintText, const std::string& text, BaseMenu* back) {
  if (engine::Text* t = title.get()) t->text = titleText;
  if (engine::Text* t = message.get()) t->text = messageText;
  if (engine::Text* t = hint.get()) t->text = hintText;
  text_.clear();
  // The starting text passes through the same filter as typed keys, so "ab-12" becomes "AB12" and
  // anything past 16 characters is cut.
  for (char c : text) Type(c);
  // Needed when no character was accepted: Type then never redraws, and the field would keep the
  // previous text.
  Refresh();
  OpenWithBack(back);
}

void TextPromptMenu::Type(char c) {
  if (text_.size() >= kMaxLength) return;
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const bool letter = c >= 'A' && c <= 'Z';
  const bool digit = c >= '0' && c <= '9';
  if (!letter && !digit) return;
  text_ += c;
  Refresh();
}

void TextPromptMenu::Refresh() {
  if (engine::Text* t = field.get()) t->text = text_ + "_";
}

void TextPromptMenu::Confirm() {
  if (activePopupMenu() != this) return;
  // The base version is called by name, since this class's own ClickBackButton would report a
  // cancel. An empty text is passed on like any other.
  BaseMenu::ClickBackButton();
  if (onFinishedWithText) onFinishedWithText(text_);
}

void TextPromptMenu::ClickBackButton() {
  if (activePopupMenu() != this) return;
  BaseMenu::ClickBackButton();
  if (onCancelled) onCancelled();
}

void TextPromptMenu::Tick() {
  BaseMenu::Tick();
  if (!object().activeInHierarchy()) return;
  using engine::Input;
  using engine::Key;
  // This relies on Key::A to Key::Z lying in a row in alphabetical order. Keys pressed in the same
  // frame are typed in that order, not in the order of the presses.
  for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Z); ++k)
    if (Input::GetKeyDown(static_cast<Key>(k)))
      Type(static_cast<char>('A' + k - static_cast<int>(Key::A)));
  for (int k = static_cast<int>(Key::Alpha0); k <= static_cast<int>(Key::Alpha9); ++k)
    if (Input::GetKeyDown(static_cast<Key>(k)))
      Type(static_cast<char>('0' + k - static_cast<int>(Key::Alpha0)));
  // Read last, so that a character pressed in the same frame as Enter is still part of the text.
  if (Input::GetKeyDown(Key::Enter)) Confirm();
}

TextPromptMenu& TextPromptMenu::Build(engine::Object& root) {
  engine::Object& self = ui_look::Node(root, "TextPromptMenu", Place::Fill());
  auto& menu = self.AddComponent<TextPromptMenu>();
  engine::Object& window = menu_look::PopupWindow(self, {1250, 780});
  menu.popupScale = {&window};
  menu.title = &menu_look::InkLabel(window, "Title",
                                    Place::At(kCentre, kCentre, {0, 285}, {1100, 100}), "", 72);
  menu.message = &menu_look::InkLabel(window, "Message",
                                      Place::At(kCentre, kCentre, {0, 180}, {1100, 90}), "", 56);
  menu.hint = &menu_look::InkLabel(window, "Hint", Place::At(kCentre, kCentre, {0, 95}, {1100, 80}),
                                   "", 40);
  engine::Image& box = ui_look::Panel(
      window, "Field", Place::At(kCentre, kCentre, {0, -20}, {820, 120}), {1, 1, 1, 0.85f}, 24);
  box.raycastTarget = false;
  menu.field = &menu_look::InkLabel(box.object(), "Text", Place::Fill(10), "_", 64);
  menu_look::InkLabel(window, "TypeHint", Place::At(kCentre, kCentre, {0, -110}, {1100, 60}),
                      MenuTexts::Get(MENU_TEXT::PROMO_TYPE_HINT), 34);
  const engine::Ref<TextPromptMenu> ref(&menu);
  ButtonOnlyLeft& ok = menu_look::CaptionButton(
      window, "PromptOk", Place::At(kCentre, kCentre, {-230, -265}, {380, 140}), menu_look::kGreen,
      MenuTexts::Get(MENU_TEXT::OK));
  ok.onClick.AddListener([ref] {
    if (TextPromptMenu* m = ref.get()) m->Confirm();
  });
  ButtonOnlyLeft& cancel = menu_look::CaptionButton(
      window, "PromptCancel", Place::At(kCentre, kCentre, {230, -265}, {380, 140}), menu_look::kRed,
      LocalizedTexts::GetValue(TEXT_ID::CANCEL));
  cancel.onClick.AddListener([ref] {
    if (TextPromptMenu* m = ref.get()) m->ClickBackButton();
  });
  self.SetActive(false);
  return menu;
}
