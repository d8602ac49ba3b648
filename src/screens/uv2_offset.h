// Scrolls a material's texture by `speed` once every `count` + 1 physics steps: a y that falls
// below 0 wraps to 0.66666 and an x above 1 comes back by 1 (a sheet of three rows scrolling
// down, a strip scrolling right). The material is the one of its object's engine::MeshRenderer
// or engine::SpriteRenderer. The final comic's flag of rising smoke scrolls with it.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {
struct Material;
}

class UV2Offset : public engine::Component {
 public:
  engine::Vec2 speed;
  int count = 10;

  void OnFirstFrame() override;
  void PhysicsTick() override;

  engine::Vec2 _offset;
  int i = 0;

 private:
  engine::Material* Material() const;
};
