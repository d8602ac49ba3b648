// The flames of a walker burning away: a copy of the registry's burn effect that follows the
// walker down as it burns, flickers while it burns, and once the walker is gone (its emission
// turned off) fades out in a moment and removes itself.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}

class EnemyEffect;

class BurnFlames : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;
  float _time = 0;
  float _fade = 0;

  // A playing copy of the registry's burn effect under `parent`; a bare effect (nothing drawn)
  // when the registry has none.
  static EnemyEffect& Spawn(engine::World& world, engine::Object* parent);

  void Tick() override;
};
