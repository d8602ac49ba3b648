/*
 * Keeps a split two-colour quad mesh in step with its settings. The per-frame check copies changed
 * public values into the applied set, and the builder reads only that set, so a build on
 * activation shows the last applied values until the next late tick.
 */
#include "screens/linear_fill_mesh.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

void LinearFillMesh::OnCreate() {
  // The first component of this type on the object stays; a later one disables and destroys
  // itself.
  if (object().GetComponents<LinearFillMesh>().front() == this) return;
  _duplicate = true;
  SetEnabled(false);
  world().Destroy(*this);
}

void LinearFillMesh::LateTick() {
  if (fill == _fill && activeColor == _activeColor && inactiveColor == _inactiveColor &&
      textureRect == _textureRect && type == _type)
    return;
  // Writing the clamped value back keeps 1.5, say, from differing from the applied 1 and forcing a
  // rebuild each frame.
  fill = std::clamp(fill, 0.0f, 1.0f);
  _fill = fill;
  _activeColor = activeColor;
  _inactiveColor = inactiveColor;
  _textureRect = textureRect;
  _type = type;
  UpdateMesh();
}

void LinearFillMesh::OnDeactivate() {
  // A mesh that other code has put in the renderer since is left alone.
  if (auto* holder = object().GetComponent<engine::MeshRenderer>(); holder && holder->mesh == _mesh)
    holder->mesh.reset();
  _mesh.reset();
}

void LinearFillMesh::UpdateMesh() {
  if (_duplicate) return;
  if (!_mesh) {
    _mesh = std::make_shared<engine::Mesh>();
    // Vertices 1 and 2, like 5 and 6, share a position but not a colour.
    _mesh->triangles = {0, 1, 4, 4, 1, 5, 2, 3, 6, 6, 3, 7};
    if (auto* holder = object().GetComponent<engine::MeshRenderer>()) holder->mesh = _mesh;
  }
  const float f = _fill;
  const engine::Rect r = _textureRect;
  const engine::Color a = _activeColor, n = _inactiveColor;
  if (_type == TYPE::HORIZONTAL) {
    // A fill of 0.75 puts the split at x = 0.25.
    const float split = f - 0.5f, u = r.x + f * r.width, top = r.y + r.height;
    _mesh->vertices = {{-0.5f, 0.5f, 0},  {split, 0.5f, 0},  {split, 0.5f, 0},  {0.5f, 0.5f, 0},
                       {-0.5f, -0.5f, 0}, {split, -0.5f, 0}, {split, -0.5f, 0}, {0.5f, -0.5f, 0}};
    _mesh->uv = {{r.x, top}, {u, top}, {u, top}, {r.x + r.width, top},
                 {r.x, r.y}, {u, r.y}, {u, r.y}, {r.x + r.width, r.y}};
  } else {
    const float split = f - 0.5f, v = r.y + f * r.height, right = r.x + r.width;
    // Listed bottom to top, so the same triangles and colours fit, with unchanged winding.
    _mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, split, 0}, {-0.5f, split, 0}, {-0.5f, 0.5f, 0},
                       {0.5f, -0.5f, 0},  {0.5f, split, 0},  {0.5f, split, 0},  {0.5f, 0.5f, 0}};
    _mesh->uv = {{r.x, r.y},   {r.x, v},   {r.x, v},   {r.x, r.y + r.height},
                 {right, r.y}, {right, v}, {right, v}, {right, r.y + r.height}};
  }
  _mesh->colors = {a, a, n, n, a, a, n, n};
}
