/*
 * Each frame the vertices of the object's mesh are recoloured by height: `ModifyMesh` first finds
 * the lowest and highest y, then turns a vertex's place between them into a share that `At` mixes
 * into a colour.
 */
#include "screens/gradient.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/renderable.h"

void Gradient::LateTick() {
  if (auto* holder = object().GetComponent<engine::MeshRenderer>(); holder && holder->mesh)
    ModifyMesh(*holder->mesh);
}

// The channels are subtracted as ints, so a top darker than the bottom gives a negative step
// instead of wrapping; from 0 to 255, `t` = 0.5 gives 127.
Gradient::Color32 Gradient::At(float t) const {
  Color32 out{};
  for (size_t i = 0; i < 4; ++i)
    out[i] = static_cast<std::uint8_t>(bottomColor[i] + (topColor[i] - bottomColor[i]) * t);
  return out;
}

void Gradient::ModifyMesh(engine::Mesh& mesh) const {
  if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
  float bottom = mesh.vertices.front().y, top = bottom;
  for (const engine::Vec3& v : mesh.vertices) {
    if (v.y > top)
      top = v.y;
    else if (v.y < bottom)
      bottom = v.y;
  }
  mesh.colors.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const float t = top > bottom
                        ? std::clamp((mesh.vertices[i].y - bottom) / (top - bottom), 0.0f, 1.0f)
                        : 0.0f;
    const Color32 c = At(t);
    mesh.colors[i] = {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
  }
}
