// A button whose hover highlight follows the primary pointer button only: a right or middle
// mouse button passing over it leaves its look alone. Presses and clicks behave as on any
// button (a click counts for the primary button).
#pragma once

#include "engine/input/pointer_event_data.h"
#include "engine/ui/button.h"

class ButtonOnlyLeft : public engine::Button {
 public:
  void OnPointerEnter(engine::PointerEventData& data) override {
    if (data.button == engine::InputButton::Left) Button::OnPointerEnter(data);
  }
  void OnPointerExit(engine::PointerEventData& data) override {
    if (data.button == engine::InputButton::Left) Button::OnPointerExit(data);
  }
};
