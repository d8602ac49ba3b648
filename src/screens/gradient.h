// A vertical colour gradient for a built mesh: every vertex is recoloured from `bottomColor` at
// the lowest vertex to `topColor` at the highest, replacing the mesh's own colours. It works on
// the mesh of its object's engine::MeshRenderer after every frame (the fills and sprites rebuild
// theirs in the same step), or on any mesh handed to `ModifyMesh`. The comics' sky is one.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Mesh;
}

class Gradient : public engine::Component {
 public:
  using Color32 = std::array<std::uint8_t, 4>;
  Color32 topColor{255, 255, 255, 255};
  Color32 bottomColor{0, 0, 0, 255};

  void LateTick() override;
  // Recolours the mesh's vertices. With every vertex at one height the ratio has no meaning:
  // they all take `bottomColor`.
  void ModifyMesh(engine::Mesh& mesh) const;
  // The colour at share `t` (0 bottom, 1 top), each channel truncated to 8 bits.
  Color32 At(float t) const;
};
