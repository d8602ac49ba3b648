// A mesh built in code: positions, texture coordinates, colours and triangles, with optional
// sub-meshes (ranges of the triangle list drawn with their own material). The battle builds
// and rewrites meshes at run time (shelves, fills, fire patches, UV shifts of a look).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

class Mesh {
 public:
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<Color> colors;   // empty: white
  std::vector<int> triangles;  // three vertex indices each
  // Start index into `triangles` of each sub-mesh after the first (sub-mesh 0 starts at 0).
  std::vector<int> submeshStarts;

  void Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    submeshStarts.clear();
  }
  int subMeshCount() const { return 1 + static_cast<int>(submeshStarts.size()); }
  // The triangle indices of one sub-mesh.
  std::vector<int> GetTriangles(int submesh) const;
  // Appends a quad (two triangles) from four corners given counter-clockwise from lower-left.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1},
               Color color = Color::white());
  // The lower-left and upper-right corners of the vertices (zeros when empty).
  Rect Bounds() const;
};

}  // namespace engine
