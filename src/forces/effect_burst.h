// A short-lived copy of one of the registry's battle effects (a landing puff, a small blast):
// it shows the effect's picture at a place for a second and then removes itself. The effects
// are scene objects of the battle scene; what is copied is their picture and, where the effect
// has one, its sound, which plays at once.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {
class Object;
}

class EffectBurst : public engine::Component {
 public:
  static constexpr float kLifeTime = 1;
  float _time = 0;

  // A copy of effect `slot` of the registry under `parent` at the world `position`; none when
  // the registry has no such effect.
  static engine::Object* Spawn(int slot, engine::Object* parent, engine::Vec3 position);

  void Tick() override;
};
