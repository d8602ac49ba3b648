// A stone of the earthquake: it falls straight down from one row above the field and bursts on
// the first enemy it meets, hurting and slowing every enemy within half a cell radius and
// popping a "POW". Stones ignore shelves; one that meets nobody falls out of the field. A
// faster stone is bigger: its picture and its hit radius grow with its speed (speed 8 is the
// plain size).
#pragma once

#include "forces/base_ammo.h"

class RockAmmo : public BaseAmmo {
 public:
  void Init() override;
  void SetRotation(engine::Vec3 /*velocity*/) override {}
  void Throw(engine::Vec2 velocity) override;
  void UpdatePosition(float time) override;
  void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};
