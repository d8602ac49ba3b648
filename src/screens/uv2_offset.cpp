/*
 * Moves the texture offset of a renderer's material at a slow, fixed rhythm, starting from the
 * offset the material has on the first frame.
 */
#include "screens/uv2_offset.h"

#include "engine/core/object.h"
#include "engine/render/renderable.h"

engine::Material* UV2Offset::Material() const {
  if (auto* mesh = object().GetComponent<engine::MeshRenderer>()) return &mesh->material;
  if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) return &sprite->material;
  return nullptr;
}

void UV2Offset::OnFirstFrame() {
  if (engine::Material* mat = Material()) _offset = mat->textureOffset;
}

void UV2Offset::PhysicsTick() {
  // With count at 10 the eleventh step is the first to move the texture.
  ++i;
  if (i <= count) return;
  i = 0;
  _offset = _offset + speed;
  if (_offset.y < 0) _offset.y = 0.66666f;
  if (_offset.x > 1) _offset.x -= 1;
  if (engine::Material* mat = Material()) mat->textureOffset = _offset;
}
