// A parachute box: a crate marked with one fighter kind that sinks on a parachute from above
// the field, swinging, and must be shot down by that fighter's projectile. The spawner makes
// every kind from one template and sets `_id` (the kind: 0 pepper, 1 cucumber, 2 tomato,
// 3 sunflower, 4 peas, 5 corn) before `Appearance` runs.
//
// Shot by the right fighter (the last projectile to strike anything was of the box's kind) it
// earns battle points and box points, the currency of the box-points levels; shot by any other
// it costs twice its battle points and its penalty in box points; sinking away unshot it costs
// twice its battle points. A box never attacks. Its clock runs at twice the frame time (the
// sinking step adds the frame time once more on top of the base step), so the swing and the
// sinking are twice as quick as the raw formulas read.
#pragma once

#include "battle/const.h"
#include "enemies/base_enemy.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class Transform;
}

class AeroEnemy : public BaseEnemy {
 public:
  // The box kinds, in `_id` order, as their figure looks and sounds name them.
  static constexpr const char* kKindNames[6] = {"pepper",    "cucumber", "tomato",
                                                "sunflower", "peas",     "corn"};

  engine::Vec3 _startPosition;
  // Sinking speed factor.
  float _speed = CONST::PARACHUTE_ENEMY_SPEED;
  int _id = 0;
  // The crate under the parachute: the hit box and the burst are centred on it.
  engine::Ref<engine::Object> box;
  float _points = 0;
  float _penalty = 0;
  bool wasView = false;

  void Appearance() override;
  Orvex::Box _GetCollider() override;
  void StartDeath(bool burn) override;
  void PhaseUpdate() override;

  // The crate's world position (the box's own without a crate).
  engine::Vec3 CratePosition() const;
  // The texture offset that shows face `id` of the crates' 4 x 2 sheet.
  static engine::Vec2 FaceOffset(int id);
};
