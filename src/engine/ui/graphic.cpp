/*
 * Supplies what graphics share: finding their rectangle and canvas, and starting a draw item from
 * the context that `Canvas::Draw` fills.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float UiDrawContext::pixelsPerUnit() const {
  // The length of the transformed x axis, so rotation does not affect it: scale 2 turned by 90
  // degrees gives (0, 2), still 2.
  return std::hypot(toTarget.m[0][0], toTarget.m[1][0]);
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  return object().GetComponentInParent<Canvas>();
}

void Graphic::OnCreate() {
  if (!GetComponent<RectTransform>()) object().AddComponent<RectTransform>();
}

DrawItem Graphic::MakeItem(const UiDrawContext& ctx, DrawItem::Kind kind) const {
  DrawItem item;
  item.kind = kind;
  item.transform = ctx.toTarget;
  item.screenSpace = ctx.screenSpace;
  item.z = ctx.z;
  item.owner = object().name();
  return item;
}

}  // namespace engine
