/*
 * Makes one text item for a label, passing the alignment as two floats; wrapped text gets the
 * rectangle as its box, unwrapped text a transform moved to the alignment point.
 */
#include "engine/ui/text.h"

namespace engine {

Vec2 Text::AlignmentPoint(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  if (i < 0 || i > 8) return {0, 1};
  // The remainder is the column and the quotient the row, counted from the top: LowerCenter, 7,
  // gives (0.5, 0).
  return {static_cast<float>(i % 3) * 0.5f, 1 - static_cast<float>(i / 3) * 0.5f};
}

void Text::Populate(const UiDrawContext& ctx) const {
  if (text.empty() || fontSize <= 0) return;
  const Vec2 align = AlignmentPoint(alignment);
  DrawItem item = MakeItem(ctx, DrawItem::Kind::Text);
  item.text = text;
  item.textSize = fontSize;
  item.color = drawnColor();
  item.material.floats["alignX"] = align.x;
  item.material.floats["alignY"] = align.y;
  if (outline > 0) item.material.floats["outline"] = outline;
  const Rect& r = ctx.rect;
  if (wrap && r.width > 0) {
    item.spriteRect = r;
  } else {
    // No box: the text hangs on the rectangle's point that the alignment names.
    Affine at;
    at.t = {r.x + r.width * align.x, r.y + r.height * align.y, 0};
    item.transform = ctx.toTarget * at;
  }
  ctx.list->Add(std::move(item));
}

}  // namespace engine
