// An on/off switch: a primary click flips `isOn` (while interactable and shown) and tells
// `onValueChanged`; the `graphic` (a check mark) is drawn only while it is on.
#pragma once

#include "engine/core/handle.h"
#include "engine/input/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Switches and, when the value changes, tells the listeners.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnActivate() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace engine
