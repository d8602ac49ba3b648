// A value between `minValue` and `maxValue` shown as a bar: the fill rectangle's anchors
// cover the share of its parent that the value stands for, from the start side of
// `direction`, and the handle sits at the value. When interactable, a primary press or drag
// on it moves the value to the pointer. Changes through `SetValue` tell `onValueChanged`.
#pragma once

#include "engine/core/handle.h"
#include "engine/input/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds, with whole numbers), lays out the bar, and tells the listeners when
  // the value changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a share of the range, 0..1 (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnActivate() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  float Clamped(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  bool reversed() const;
  int axis() const;
  float value_ = 0;
};

}  // namespace engine
