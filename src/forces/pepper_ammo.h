// The pepper: flies on its lob like the tomato and, where it meets an enemy, leaves the
// pepper's fire patch in its place. It deals no damage itself: the fire patch reads the
// pepper's upgrade and burns the enemies in it.
#pragma once

#include "engine/core/template.h"
#include "forces/base_ammo.h"

class PepperAmmo : public BaseAmmo {
 public:
  // The fire patch left at the impact.
  engine::Template fire;

  void Init() override;
  void SetRotation(engine::Vec3 /*velocity*/) override {}
  void UpdatePosition(float time) override;
  void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};
