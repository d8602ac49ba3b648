/*
 * Appends quads while keeping the vertex arrays in step, and reads sub-mesh ranges and bounds
 * back.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

std::vector<int> Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) return {};
  // With submeshStarts {6} and 12 indices, sub-mesh 0 is [0, 6) and sub-mesh 1 is [6, 12). The
  // last sub-mesh runs to the end, so quads added later join it.
  const int begin = submesh == 0 ? 0 : submeshStarts[submesh - 1];
  const int end =
      submesh + 1 < subMeshCount() ? submeshStarts[submesh] : static_cast<int>(triangles.size());
  if (begin >= end || end > static_cast<int>(triangles.size())) return {};
  return {triangles.begin() + begin, triangles.begin() + end};
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin, Vec2 uvMax, Color color) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  uv.insert(uv.end(),
            {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}});
  // Colours stay empty while all quads are white. The first tinted one fills in white for the
  // earlier vertices, so that each vertex has its colour.
  if (!colors.empty() || color != Color::white()) {
    colors.resize(base, Color::white());
    colors.insert(colors.end(), {color, color, color, color});
  }
  triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
  for (const Vec3& v : vertices) {
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
