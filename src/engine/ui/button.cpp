/*
 * Filters pointer clicks to the left button; `Press` checks interactability for direct callers
 * too.
 */
#include "engine/ui/button.h"

#include "engine/input/pointer_event_data.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
