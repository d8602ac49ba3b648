// The picture of a boss's particle effect (the stars over Zombopoleon's cannon, its muzzle
// flash): it shows its sprite while the effect on the same object shows, turning and pulsing a
// little so that it sparkles. A burst (a muzzle flash) stops its effect by itself after
// `burstSeconds`; a lasting effect shows until its owner stops it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
}

class EnemyEffect;

class EffectPicture : public engine::Component {
 public:
  engine::Ref<EnemyEffect> effect;
  engine::Ref<engine::SpriteRenderer> sprite;
  // Seconds a burst shows; 0 for an effect that lasts.
  float burstSeconds = 0;
  // Degrees per second it turns while it shows.
  float spin = 0;
  float _time = 0;

  void Tick() override;
};
