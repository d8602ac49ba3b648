// The mouse of one frame as an input module sees it: for each button, its pointer event data
// and whether it went down or up this frame.
#pragma once

#include <vector>

#include "engine/input/pointer_event_data.h"

namespace engine {

class MouseButtonEventData {
 public:
  PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
  PointerEventData* buttonData = nullptr;

  bool PressedThisFrame() const {
    return buttonState == PointerEventData::FramePressState::Pressed ||
           buttonState == PointerEventData::FramePressState::PressedAndReleased;
  }
  bool ReleasedThisFrame() const {
    return buttonState == PointerEventData::FramePressState::Released ||
           buttonState == PointerEventData::FramePressState::PressedAndReleased;
  }
};

class MouseState {
 public:
  struct ButtonState {
    InputButton button = InputButton::Left;
    MouseButtonEventData eventData;
  };

  bool AnyPressesThisFrame() const;
  bool AnyReleasesThisFrame() const;
  // The state of a button, made on first use.
  ButtonState& GetButtonState(InputButton button);
  void SetButtonState(InputButton button, PointerEventData::FramePressState state,
                      PointerEventData* data);

 private:
  std::vector<ButtonState> trackedButtons_;
};

}  // namespace engine
