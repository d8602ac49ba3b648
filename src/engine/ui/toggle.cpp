/*
 * Keeps the graphic's enabled flag in step with the on state: clicks go through SetIsOn, which
 * notifies listeners after the graphic has changed, and activation applies the state again.
 */
#include "engine/ui/toggle.h"

#include "engine/input/pointer_event_data.h"
#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  ShowGraphic();
}

void Toggle::OnActivate() {
  Selectable::OnActivate();
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
