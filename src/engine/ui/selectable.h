// The base of the controls a pointer works: it follows whether the pointer is inside and
// whether the primary button is held on it, and tints its target graphic for the state it is
// in (normal, highlighted under the pointer, pressed, disabled when not interactable).
//
// Presses and releases count for the primary (left) button only; the pointer entering and
// leaving counts for any button. A control that is hidden forgets both.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vec.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class SelectionState : int { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

  // The graphic the state tints; the first graphic on this object when left empty.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable and shown.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  // Tints the target graphic for the current state.
  void EvaluateAndTransition();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
