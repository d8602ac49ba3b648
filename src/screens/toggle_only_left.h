// A toggle whose hover highlight follows the primary pointer button only, as
// `ButtonOnlyLeft` does for buttons.
#pragma once

#include "engine/input/pointer_event_data.h"
#include "engine/ui/toggle.h"

class ToggleOnlyLeft : public engine::Toggle {
 public:
  void OnPointerEnter(engine::PointerEventData& data) override {
    if (data.button == engine::InputButton::Left) Toggle::OnPointerEnter(data);
  }
  void OnPointerExit(engine::PointerEventData& data) override {
    if (data.button == engine::InputButton::Left) Toggle::OnPointerExit(data);
  }
};
