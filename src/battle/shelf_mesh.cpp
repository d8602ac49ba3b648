/*
 * Builds a shelf as a flat strip of 2 * width quads in unit size, which the caller scales. Draws
 * pick the tiles and their mirroring, so a repeatable draw source gives a repeatable mesh. Quads
 * share no vertices, since neighbours may need different texture coordinates at the same edge.
 */
#include "battle/shelf_mesh.h"

#include "engine/device/random.h"

namespace {

struct Tile {
  float u0, u1, v0, v1;
};

constexpr Tile kCapP{0, 0.375f, 0.5f, 1};
constexpr Tile kCapQ{0.625f, 1, 0, 0.5f};
constexpr float kMiddleTileWidth = 0.3125f;

// Tiles 0 and 1 fill the upper half right of kCapP, 2 and 3 the lower half left of kCapQ: t = 2
// gives u from 0 to 0.3125.
Tile MiddleTile(int t) {
  const bool upper = t < 2;
  const float shift = upper ? 0.375f : -0.625f;
  return {t * kMiddleTileWidth + shift, (t + 1) * kMiddleTileWidth + shift, upper ? 0.5f : 0,
          upper ? 1.0f : 0.5f};
}

void AddQuad(engine::Mesh& mesh, float xl, float xr, Tile tile, bool mirrored) {
  const int k = static_cast<int>(mesh.vertices.size());
  // Only u is swapped; corners and winding stay, so a mirrored quad faces the same way.
  const float uLeft = mirrored ? tile.u1 : tile.u0;
  const float uRight = mirrored ? tile.u0 : tile.u1;
  mesh.vertices.insert(mesh.vertices.end(), {{xl, 0, 0}, {xl, 1, 0}, {xr, 1, 0}, {xr, 0, 0}});
  mesh.uv.insert(mesh.uv.end(),
                 {{uLeft, tile.v0}, {uLeft, tile.v1}, {uRight, tile.v1}, {uRight, tile.v0}});
  mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k + 2, k + 3, k});
}

}  // namespace

engine::Mesh ShelfMesh::Build(int width, const Draw& draw) {
  engine::Mesh mesh;
  // Keeps 1 / n from dividing by zero; from width 1 on, n is at least 2 and the caps are separate
  // quads.
  if (width <= 0) return mesh;
  const int n = 2 * width;
  const float b = 1.0f / n;
  mesh.vertices.reserve(4 * n);
  mesh.uv.reserve(4 * n);
  mesh.triangles.reserve(6 * n);
  for (int i = 0; i < n; ++i) {
    // Both caps overhang by 0.2 of a quad: at width 2, b is 0.25 and the strip runs from -0.55 to
    // 0.55.
    if (i == 0) {
      const bool p = draw() > 0.5f;
      AddQuad(mesh, -0.5f - 0.2f * b, b - 0.5f, p ? kCapP : kCapQ, !p);
    } else if (i == n - 1) {
      const bool q = draw() > 0.5f;
      AddQuad(mesh, b * (n - 1) - 0.5f, b * (n - 1 + 1.2f) - 0.5f, q ? kCapQ : kCapP, !q);
    } else {
      // A draw of exactly 1 picks the last tile rather than one past it.
      const int t = engine::IndexForDraw(draw(), 4);
      const bool upright = draw() > 0.5f;
      AddQuad(mesh, b * i - 0.5f, b * (i + 1) - 0.5f, MiddleTile(t), !upright);
    }
  }
  return mesh;
}

engine::Mesh ShelfMesh::Build(int width) {
  return Build(width, [] { return engine::Random::value(); });
}
