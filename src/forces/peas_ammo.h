// The pea: flies straight like the seed and strikes the first enemy its path crosses, but
// never turns its picture. Peas are pooled by their fighter: a pea that strikes or leaves the
// field is deactivated, not destroyed. At the peas' top upgrade a pea ricochets once and its
// second strike does three quarters of the damage.
#pragma once

#include "forces/sunflower_ammo.h"

class PeasAmmo : public SunflowerAmmo {
 public:
  void Init() override;
  // `Init` again and no ricochet source: what the fighter does before each throw.
  void PeasAmmoInit();
  void SetRotation(engine::Vec3 /*velocity*/) override {}
  void Impact(BaseEnemy* enemy) override;

 protected:
  void LeavePlay() override;
};
