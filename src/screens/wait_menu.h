// The one dialog of the game for waiting, messages and questions. `Show` fills its caption and
// text, shows or hides its picture (the busy sand-glass), its OK button and its no button, and
// opens it over the menu it returns to. OK answers true, no (and the back key) false; the
// answer goes to the caller's callback once the dialog has closed, so a callback may show the
// dialog again. A busy box (neither button) cannot be dismissed by the back key: the caller
// replaces or hides it when its result comes.
//
// The forms the screens use: busy box (picture, no buttons), message (OK), question (OK and
// no, captioned yes and no), offer (picture and both), no-button-only panel.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "screens/base_menu.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class ButtonOnlyLeft;

class WaitMenu : public BaseMenu {
 public:
  using Callback = std::function<void(bool)>;

  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Text> description;
  // The picture shown only when the caller asks for it.
  engine::Ref<engine::Object> camoline;
  engine::Ref<ButtonOnlyLeft> okButton;
  // [0] the no button, [1] what stands in its place when there is none.
  std::array<engine::Ref<engine::Object>, 2> noButton;
  Callback _callback;

  WaitMenu() { popup = true; }

  void Show(const std::string& caption, const std::string& description, bool camoline,
            bool okButton, bool noButton, BaseMenu* backMenu, Callback callback);
  // The OK button: closes the dialog by the back rule, then answers true.
  void Confirm();
  // The no button and the back key: closes and answers false; a busy box ignores it.
  void ClickBackButton() override;
  void Tick() override;

  // Whether the dialog shows a way out (an OK or a no button).
  bool hasButtons() const;

  // Builds a hidden dialog named `name` under the menu scene's root. Its controls are named
  // `name` + "Ok" and `name` + "No" ("WaitMenuOk", "WaitMenuNo").
  static WaitMenu& Build(engine::Object& root, const std::string& name);

 protected:
  // Builds the dialog's look into `menu`'s object: the window with its texts, picture and
  // buttons (named `okName` and `noName`; empty: the object's name + "Ok" / "No"). Answers
  // the window, where subclasses add their icons.
  static engine::Object& BuildLook(WaitMenu& menu, const std::string& okName = "",
                                   const std::string& noName = "");

 private:
  // The OK button's caption: "yes" beside a no button, "OK" alone.
  engine::Ref<engine::Text> okCaption_;
  float spin_ = 0;
};
