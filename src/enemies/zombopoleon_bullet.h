// Zombopoleon's cannon ball. Fired, it flies in an arc for 0.5 s onto the foot of a fertilizer
// bag, which takes one hit, with a blast picture that hurts nobody:
//   (1 - a) s + a g + (0, a (1 - a) h (2 target + 1), 0), a = 2 t,
// s its start, g the bag's cell floor, h the cell height. Dropped (the missed shot), it falls
// down and to the left, s - (t w, 4 t^2 h, 0) with w the cell width, and vanishes after 1 s
// without harming anything. It is in the list of enemies but is no target: its health stays 0,
// and the frog cannot eat it.
#pragma once

#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

class ZombopoleonBullet : public BaseEnemy {
 public:
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFallSeconds = 1;
  static constexpr float kStartZ = -7;

  engine::Vec3 _startPosition;
  // The bag it flies at (0 upper, 1 lower); -1 for a dropped ball.
  int _target = -1;
  // Set by Fall or Shot: the ball is on its way.
  bool _moving = false;

  void OnCreate() override;
  Orvex::Box _GetCollider() override;
  void PhaseUpdate() override;

  // Dropped from where it stands.
  void Fall();
  // Fired from where it stands at the bag that can still be attacked (either by chance when
  // both or neither can).
  void Shot();
  // The point of a fired ball's path at flight share `a`.
  static engine::Vec3 FlightPoint(engine::Vec3 start, int target, float a);
  // The point of a dropped ball's path `t` seconds after its drop.
  static engine::Vec3 FallPoint(engine::Vec3 start, float t);
};
