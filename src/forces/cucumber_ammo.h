// The cucumber: flies straight and bursts on the first enemy its round tip (a quarter of a
// cell radius) touches. The burst damages every enemy within 1.3 cell radii and poisons them,
// for 3 s below the cucumber's first upgrade and 4.05 s from it on; at the top upgrade it also
// slows them for 4 s. The struck enemy is hurt only through the area.
#pragma once

#include "forces/base_ammo.h"

class CucumberAmmo : public BaseAmmo {
 public:
  void Init() override;
  void SetRotation(engine::Vec3 /*velocity*/) override {}
  void UpdatePosition(float time) override;
  void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};
