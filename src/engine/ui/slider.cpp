/*
 * Keeps a clamped value and writes it into the anchors of the fill and the handle, leaving the
 * layout to their parent's rectangle. Pointer input runs the other way: the screen point becomes a
 * share of that parent's length, then passes through SetNormalizedValue and SetValue, and so
 * through clamping, layout and the listeners.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/input/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

float& Along(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

float Slider::Clamped(float value) const {
  // The limits may stand in either order, but std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float old = value_;
  SetValueWithoutNotify(value);
  // Compares the stored values, after clamping and rounding: with whole numbers, asking for 3.2 at
  // 3 lays out the bar again but tells no listener.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // An inverted range works too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    // Only the component along the bar changes; the other axis keeps its anchors. At 0.3 the fill
    // covers 0 to 0.3, or 0.7 to 1 when reversed.
    Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
    Along(lo, a) = reversed() ? 1 - n : 0;
    Along(hi, a) = reversed() ? 1 : n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
    Along(lo, a) = Along(hi, a) = reversed() ? 1 - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::OnActivate() {
  Selectable::OnActivate();
  UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button == InputButton::Left && IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == InputButton::Left && IsInteractable()) UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data) {
  // The bar runs over the fill's (or the handle's) parent.
  const RectTransform* bar = fillRect ? fillRect.get() : handleRect.get();
  const Object* area = bar ? bar->object().parent() : nullptr;
  const RectTransform* areaRect = area ? area->GetComponent<RectTransform>() : nullptr;
  Vec2 local;
  if (!areaRect || !areaRect->ScreenPointToLocal(data.position, local)) return;
  const Rect r = areaRect->rect();
  const float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  // The rectangle is relative to its pivot, so its corner is subtracted: width 200, r.x -100 and
  // local.x 50 give 0.75. Points past the ends are clamped in SetNormalizedValue.
  float n = axis() == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
  if (reversed()) n = 1 - n;
  SetNormalizedValue(n);
}

}  // namespace engine
