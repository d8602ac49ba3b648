// The bonus box on a parachute: tapped, it bursts open and lets a bonus fall from where it was.
#pragma once

#include "engine/core/template.h"
#include "forces/aero_base.h"

class Aerobox : public AeroBase {
 public:
  engine::Template bonusPrefab;  // the bonus it releases

  void Activate(bool notGameOver) override;
};
