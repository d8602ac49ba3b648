/*
 * Keeps one entry per button in a list searched linearly; setting a button again overwrites its
 * entry in place, and both queries answer false while the list is empty.
 */
#include "engine/input/mouse_state.h"

#include <algorithm>

namespace engine {

bool MouseState::AnyPressesThisFrame() const {
  return std::any_of(trackedButtons_.begin(), trackedButtons_.end(),
                     [](const ButtonState& b) { return b.eventData.PressedThisFrame(); });
}

bool MouseState::AnyReleasesThisFrame() const {
  return std::any_of(trackedButtons_.begin(), trackedButtons_.end(),
                     [](const ButtonState& b) { return b.eventData.ReleasedThisFrame(); });
}

MouseState::ButtonState& MouseState::GetButtonState(InputButton button) {
  for (ButtonState& b : trackedButtons_)
    if (b.button == button) return b;
  // Growing the vector can move its entries, so references from earlier calls may dangle once a
  // new button is added.
  trackedButtons_.push_back(ButtonState{button, {}});
  return trackedButtons_.back();
}

void MouseState::SetButtonState(InputButton button, PointerEventData::FramePressState state,
                                PointerEventData* data) {
  ButtonState& b = GetButtonState(button);
  b.eventData.buttonState = state;
  b.eventData.buttonData = data;
}

}  // namespace engine
