// A prompt for a short text, drawn in our own UI: a title, a message, a hint, the text typed
// so far and OK and cancel buttons ("PromptOk", "PromptCancel"). While it is shown the
// keyboard's letters and digits type into it (upper case, at most `kMaxLength`); the back key
// cancels. OK tells `onFinishedWithText` the text, cancel tells `onCancelled`; either closes
// the prompt first. It is the text prompt of the desktop, where the platform has none.
#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Text;
}

class TextPromptMenu : public BaseMenu {
 public:
  static constexpr size_t kMaxLength = 16;

  std::function<void(const std::string&)> onFinishedWithText;
  std::function<void()> onCancelled;

  engine::Ref<engine::Text> title, message, hint, field;

  TextPromptMenu() { popup = true; }

  // Opens the prompt over `back` with `text` typed in already; the button captions are the
  // dialogs' OK and cancel.
  void Show(const std::string& title, const std::string& message, const std::string& hint,
            const std::string& text, BaseMenu* back);
  const std::string& text() const { return text_; }
  // Types one character (letters are taken in upper case; others are ignored).
  void Type(char c);

  void Confirm();
  void ClickBackButton() override;
  void Tick() override;

  static TextPromptMenu& Build(engine::Object& root);

 private:
  void Refresh();
  std::string text_;
};
