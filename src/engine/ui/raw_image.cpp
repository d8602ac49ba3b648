/*
 * Draws one textured sprite over the rectangle, handing its colour, uv window and material floats
 * to the draw item; an empty rectangle adds nothing to the list.
 */
#include "engine/ui/raw_image.h"

namespace engine {

void RawImage::Populate(const UiDrawContext& ctx) const {
  if (ctx.rect.width <= 0 || ctx.rect.height <= 0) return;
  DrawItem item = MakeItem(ctx, DrawItem::Kind::Sprite);
  item.spriteRect = ctx.rect;
  item.material.texture = texture;
  item.material.color = drawnColor();
  item.material.textureOffset = {uvRect.x, uvRect.y};
  item.material.textureScale = {uvRect.width, uvRect.height};
  item.material.floats = materialFloats;
  ctx.list->Add(std::move(item));
}

}  // namespace engine
