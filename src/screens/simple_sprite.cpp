/*
 * Keeps a four-vertex mesh in step with the applied rectangle and offset. LateTick copies changed
 * public values across before rebuilding, whereas activation rebuilds from the copies already
 * applied.
 */
#include "screens/simple_sprite.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

void SimpleSprite::OnCreate() {
  // The first component on the object stays. A later one is flagged so that UpdateMesh ignores it
  // and cannot replace the first one's mesh.
  if (object().GetComponents<SimpleSprite>().front() == this) return;
  _duplicate = true;
  SetEnabled(false);
  world().Destroy(*this);
}

void SimpleSprite::LateTick() {
  if (textureRect == _textureRect && offset == _offset) return;
  _textureRect = textureRect;
  _offset = offset;
  UpdateMesh();
}

void SimpleSprite::OnDeactivate() {
  // Clears the renderer only if it still holds this mesh, so one assigned by someone else
  // survives.
  if (auto* holder = object().GetComponent<engine::MeshRenderer>(); holder && holder->mesh == _mesh)
    holder->mesh.reset();
  _mesh.reset();
}

void SimpleSprite::UpdateMesh() {
  if (_duplicate) return;
  if (!_mesh) {
    _mesh = std::make_shared<engine::Mesh>();
    // Vertices run top left, top right, bottom left, bottom right; both triangles share the
    // diagonal 1-2.
    _mesh->triangles = {2, 0, 1, 1, 3, 2};
    if (auto* holder = object().GetComponent<engine::MeshRenderer>()) holder->mesh = _mesh;
  }
  const engine::Rect r = _textureRect;
  const float hw = r.width / 2, hh = r.height / 2;
  const engine::Vec2 o = _offset;
  _mesh->vertices = {{o.x - hw, o.y + hh, 0},
                     {o.x + hw, o.y + hh, 0},
                     {o.x - hw, o.y - hh, 0},
                     {o.x + hw, o.y - hh, 0}};
  _mesh->uv = {
      {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x, r.y}, {r.x + r.width, r.y}};
}
