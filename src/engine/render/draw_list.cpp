/*
 * Sorts the items for painting and appends lines to the current list.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Sort() {
  // The comparison ignores `order`, so only a stable sort keeps items of equal z as added.
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.screenSpace != b.screenSpace) return !a.screenSpace;  // UI over the world
    return a.z > b.z;
  });
}

void DrawList::DrawLine(Vec2 from, Vec2 to, Color color, float z) {
  if (!current_) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Line;
  item.from = from;
  item.to = to;
  item.color = color;
  item.z = z;
  current_->Add(std::move(item));
}

}  // namespace engine
