// The bombs that fall from above the field without a fighter behind them: the allied pilot's and
// the allied baron's (`PilotAmmo`, `RedBaronAmmo`) and the airstrike's.
//
// A bomb is thrown with no speed one row above the field and falls at a fifth of gravity scaled
// by the cell height, growing from nothing to full size in its first 0.8 s and turned along its
// fall. It bursts on the first enemy its small circle touches, or on a shelf that carries a
// walker; a shelf with no walker on it lets it through. The burst is an area blast with fire.
// An ally's bomb (`isPilot`) gives back the 75 points its drop cost, whatever it hits; an
// airstrike bomb pays 150 points per kill and takes its kills off the battle's kill count.
#pragma once

#include "forces/base_ammo.h"

class PilotAmmoBase : public BaseAmmo {
 public:
  // Points an ally's drop costs and its bomb gives back.
  static constexpr int kDropPoints = 75;

  // Dropped by an allied pilot or baron (set by the dropper right after the throw).
  bool isPilot = false;

  void Init() override;
  void UpdatePosition(float time) override;
  void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};

// The allied pilot's bomb (also the airstrike's).
class PilotAmmo : public PilotAmmoBase {
 public:
  void Init() override;
};

// The allied baron's bigger bomb.
class RedBaronAmmo : public PilotAmmoBase {
 public:
  void Init() override;
};
