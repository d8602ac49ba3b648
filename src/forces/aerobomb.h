// The air bomb on a parachute: tapped, it bursts where it is, hurting and setting on fire every
// enemy within three cell radii, and shakes the camera.
#pragma once

#include "forces/aero_base.h"

class Aerobomb : public AeroBase {
 public:
  void Activate(bool notGameOver) override;
};
