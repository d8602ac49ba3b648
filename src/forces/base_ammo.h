// The base of every projectile of the player's side: the fighters' shots, the earthquake's
// stones and the bombs of the allied pilots and of the airstrike.
//
// A projectile is a copy of a template. Its creator places it and calls `Throw`; from then on
// each unpaused frame advances its flight clock, places it by the kind's closed formula of the
// time since the throw (`UpdatePosition`), removes it once it has left the field (left of
// column -1, right of column 13 or below row 9; there is no upper bound) and otherwise runs the
// kind's hit test (`CheckCollision`). A strike goes through `Impact`, which records the kind of
// the last projectile that struck (`ammo`) and gives the firing fighter its volley's refund.
// The damage operations here are shared by the kinds: a direct hit, an area hit through the
// blast routine (`Boom`), and area slowdown, poison and freeze.
#pragma once

#include "battle/orvex_intersect_result.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

namespace Orvex {
class Circle;
class Segment;
}  // namespace Orvex

class BaseEnemy;
class BasePlant;

class BaseAmmo : public engine::Component {
 public:
  // Hit points an enemy loses from a direct hit, or each enemy inside an area hit.
  float _damage = 0;
  // Radius of the area effects, in cell radii.
  float _damageRadius = 0;
  // Hit radius in cell radii (only the stone's test reads it).
  float _radius = 0;
  // Seconds since the throw.
  float _time = 0;
  // Where the flight began; z is always -7.
  engine::Vec3 _startPosition;
  // World units per second at the throw; z is 0.
  engine::Vec3 _startVelocity;
  // The impact sparkle, made at a strike when set.
  engine::Template effect;
  // The kind of the last projectile that struck anything; -1 until the first strike.
  static inline int ammo = -1;
  // This projectile's kind (the parachute boxes read it: 0 pepper, 1 cucumber, 2 tomato,
  // 3 sunflower, 4 peas, 5 corn).
  int ammoId = -1;
  // The firing fighter's volley number, and the fighter; none for stones and bombs.
  int wave = -1;
  engine::Ref<BasePlant> plant;

  static constexpr float kFlightDepth = -7;

  void OnCreate() override;
  void Tick() override;

  // --- The kinds' steps.
  virtual void Init() {}
  // Turns the projectile about the depth axis to the velocity's angle.
  virtual void SetRotation(engine::Vec3 velocity);
  virtual void Throw(engine::Vec2 velocity);
  virtual void UpdatePosition(float /*time*/) {}
  virtual void CheckCollision(engine::Vec3 /*oldPosition*/, engine::Vec3 /*newPosition*/) {}
  virtual void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition, float time);
  // The strike's bookkeeping; every kind runs it first in its own.
  virtual void Impact(BaseEnemy* enemy);

  // --- Hit tests. Each strikes (`Impact`) the first contact it finds and answers it.
  // The enemies in list order, skipping `excludeEnemy`; with `allEnemies` the walk goes on
  // after a hit and every enemy crossed is struck.
  Orvex::IntersectResult IsCollisionPointEnemy(const Orvex::Segment& collider, bool allEnemies,
                                               BaseEnemy* excludeEnemy);
  Orvex::IntersectResult IsCollisionPointEnemy(const Orvex::Segment& collider);
  Orvex::IntersectResult IsCollisionCircleEnemy(const Orvex::Circle& collider);
  // The shelves in order; a shelf is struck with no enemy.
  Orvex::IntersectResult IsCollisionPointShelf(const Orvex::Segment& collider);
  Orvex::IntersectResult IsCollisionCircleShelf(const Orvex::Circle& collider);

  // --- Damage.
  void MakeDamage(BaseEnemy& enemy);
  // Area damage through the blast routine, with blast picture `boomId` (-1 none); answers
  // the kills.
  int MakeSplashDamage(int boomId, bool burn);
  int MakeSplashDamage(bool burn) { return MakeSplashDamage(0, burn); }
  void MakeSplashSlowdown();
  void MakeSplashPoison(float mul);
  void MakeSplashPoison() { MakeSplashPoison(1); }
  void MakeSplashFreeze();
  // The impact sparkle at `position`, under the projectile's parent.
  void Effect(engine::Vec3 position);

  // Whether the projectile has left play at `position` (the field's borders of the flight).
  static bool OutOfField(engine::Vec3 position);

 protected:
  // Leaves play: the kinds that are pooled deactivate instead of being destroyed.
  virtual void LeavePlay();
  // The enemies inside the area circle by their cached boxes.
  template <class Fn>
  void ForEachInArea(Fn&& fn);
};
