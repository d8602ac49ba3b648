// The peas: each volley throws five peas at once in a fan (-7, -3.5, 0, 3.5 and 7 degrees),
// each at 15 units per second times its own random factor 0.9 to 1.1. The five peas are made on
// the first volley and thrown again by every later one (a pea still in flight comes back to
// the mouth). Counted pea hits feed the PEAS_AMMO achievement: from the fifth hit since the
// last pea volley on, every counted hit raises it; a volley after four or fewer clears it.
#pragma once

#include <array>

#include "engine/core/handle.h"
#include "forces/base_plant.h"

class PeasAmmo;

class Peas : public BasePlant {
 public:
  using BasePlant::MakeShot;

  static constexpr float kSpeed = 15;
  static constexpr int kPeaCount = 5;

  // The pool, made on the first shot.
  std::array<engine::Ref<PeasAmmo>, kPeaCount> ammos;
  // Counted pea hits since the last pea volley, shared by all pea fighters.
  static inline int hitCount = 0;

  void Init() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void ShowAim() override;
  const PlantKindTuning* KindTuning() const override;
  bool BreaksPeasStreak() const override { return false; }
};
