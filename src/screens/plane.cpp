/*
 * Builds the quad at creation and hands it to a `MeshRenderer` on the same object, which must
 * therefore exist by then; otherwise the mesh is reachable only through `mesh()`.
 */
#include "screens/plane.h"

#include "engine/core/object.h"
#include "engine/render/renderable.h"

void Plane::OnCreate() {
  const engine::Rect m = meshRect, u = uvRect;
  _mesh = std::make_shared<engine::Mesh>();
  _mesh->vertices = {{m.xMin(), m.yMin(), 0},
                     {m.xMax(), m.yMin(), 0},
                     {m.xMax(), m.yMax(), 0},
                     {m.xMin(), m.yMax(), 0}};
  _mesh->uv = {
      {u.xMin(), u.yMin()}, {u.xMax(), u.yMin()}, {u.xMax(), u.yMax()}, {u.xMin(), u.yMax()}};
  // Both triangles run clockwise as seen with x right and y up.
  _mesh->triangles = {0, 3, 2, 2, 1, 0};
  if (auto* holder = object().GetComponent<engine::MeshRenderer>()) holder->mesh = _mesh;
}
