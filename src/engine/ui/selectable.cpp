/*
 * Keeps the pointer flags and derives the tint from them. Each pointer handler changes one flag
 * and then re-evaluates the whole state, so no handler needs to know the previous colour. Disabled
 * wins over pressed and pressed over highlighted, so a press held while the pointer slides off
 * still looks pressed.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/input/pointer_event_data.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A press under way is dropped, so enabling the control again does not bring back the pressed
  // look; whether the pointer is inside is kept.
  if (!value) pointerDown_ = false;
  EvaluateAndTransition();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnCreate() {
  // A target assigned before creation is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnActivate() {
  EvaluateAndTransition();
}

void Selectable::OnDeactivate() {
  pointerInside_ = pointerDown_ = false;
  // Set directly, because a control that is not active and enabled would evaluate as disabled.
  if (Graphic* g = targetGraphic.get()) g->tint = colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      c = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
  }
  const float m = colors.colorMultiplier;
  g->tint = {c.r * m, c.g * m, c.b * m, c.a * m};
}

}  // namespace engine
