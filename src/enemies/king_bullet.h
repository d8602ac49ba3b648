// The King's bullet: a heavy orb the King throws in an arc at one of the fertilizer bags. It
// is in the list of enemies but is no target: its health stays 0, so shots and blasts cannot
// bring it down, and the frog cannot eat it. It spins as it flies; after 0.4 s it lands on the
// bag's foot, which takes one hit, with a blast picture that hurts nobody.
//
// Its path from its start s to the bag's cell floor g, for a = t / 0.4:
//   (1 - a) s + a g + (0, a (1 - a) h (2 target + 1), 0), h the cell height,
// an arc a quarter of a cell high towards the upper bag and three quarters towards the lower.
#pragma once

#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

class KingBullet : public BaseEnemy {
 public:
  static constexpr float kFlightSeconds = 0.4f;
  static constexpr float kSpinDegreesPerSecond = 1000;
  // Its flight starts this far in front of the field.
  static constexpr float kStartZ = -7;

  engine::Vec3 _startPosition;
  // The bag it flies at (0 upper, 1 lower); -1 until it is thrown.
  int _target = -1;

  void OnCreate() override;
  Orvex::Box _GetCollider() override;
  void PhaseUpdate() override;

  // Thrown from where it stands at the bag that can still be attacked (either by chance when
  // both or neither can).
  void Shot();
  // The point of its path at flight share `a`, from `start` at bag `target`.
  static engine::Vec3 PathPoint(engine::Vec3 start, int target, float a);
  // The bag a throw picks: the only one that can still be attacked, else by the draw `u`.
  static int ChooseTarget(float u);
};
