// A push button: a click of the primary pointer button on it, while it is interactable and
// shown, runs `onClick`. Clicks of other buttons do nothing (they still land on the button
// and go no further).
#pragma once

#include "engine/input/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // What a click does: `onClick` when interactable and shown.
  void Press();
};

}  // namespace engine
