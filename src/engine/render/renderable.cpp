/*
 * Turns mesh and sprite components into draw items, taking the depth from the world transform.
 */
#include "engine/render/renderable.h"

#include "engine/core/object.h"

namespace engine {

void MeshRenderer::Draw(DrawList& list) {
  if (!mesh || mesh->vertices.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Mesh;
  item.transform = transform().WorldMatrix();
  item.z = item.transform.t.z;
  item.mesh = mesh;
  item.material = material;
  item.owner = object().name();
  list.Add(std::move(item));
}

void SpriteRenderer::Draw(DrawList& list) {
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.transform = transform().WorldMatrix();
  item.z = item.transform.t.z;
  item.material = material;
  // The pivot is a fraction of the size: 0.5, 0.5 with size 2 by 1 gives the rectangle (-1, -0.5,
  // 2, 1).
  item.spriteRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // Flips the item's copy; flipping the component's material would toggle it every frame.
  if (flipX) item.material.textureScale.x = -item.material.textureScale.x;
  item.owner = object().name();
  list.Add(std::move(item));
}

}  // namespace engine
