// The sunflower's seed: flies straight, strikes the first enemy its path crosses in a frame and
// damages it directly. At the sunflower's top upgrade it ricochets once: it turns by up to 45
// degrees either way, skips the enemy it hit and flies on with the same damage.
#pragma once

#include "engine/core/handle.h"
#include "forces/base_ammo.h"

class SunflowerAmmo : public BaseAmmo {
 public:
  // The enemy the ricochet came from (skipped by the hit test); none before a ricochet.
  engine::Ref<BaseEnemy> _enemy;
  // No ricochet is left.
  bool _second = true;

  void Init() override;
  void UpdatePosition(float time) override;
  void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;

 protected:
  // Restarts the flight from here, turned by up to 45 degrees, skipping `enemy`.
  void Ricochet(BaseEnemy* enemy);
};
