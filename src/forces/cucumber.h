// The cucumber: one cucumber per volley, straight at 20 units per second, two volleys to a
// clip and ten reload loops. Leaving the aim never crossfades into the attack.
#pragma once

#include "forces/base_plant.h"

class Cucumber : public BasePlant {
 public:
  using BasePlant::MakeShot;
  using BasePlant::NextPhase;

  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void NextPhase(bool blend) override;
  void ShowAim() override;
  const PlantKindTuning* KindTuning() const override;
};
