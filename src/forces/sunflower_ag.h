// The sunflower: each volley is five seeds one attack period (0.13 s) apart, each turned by its
// own random angle within 2 degrees, flying straight at 20 units per second. Three volleys to a
// clip, four reload loops.
#pragma once

#include "forces/base_plant.h"

class SunflowerAG : public BasePlant {
 public:
  using BasePlant::MakeShot;

  static constexpr float kSpeed = 20;

  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void ShowAim() override;
  const PlantKindTuning* KindTuning() const override;
};
