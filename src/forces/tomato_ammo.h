// The tomato: flies on its lob through the shelves and bursts on the first enemy its round
// body (a quarter of a cell radius) touches. The burst damages every enemy within 1.2 cell
// radii (the struck one only through the area) and, at the tomato's top upgrade, slows them
// all for 4 s. A tomato that meets no enemy falls off the field.
#pragma once

#include "forces/base_ammo.h"

class TomatoAmmo : public BaseAmmo {
 public:
  void Init() override;
  void SetRotation(engine::Vec3 /*velocity*/) override {}
  void UpdatePosition(float time) override;
  void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};
