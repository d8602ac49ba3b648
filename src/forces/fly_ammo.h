// A flying bomb that a scene may place on the battlefield: it drifts to the right across the sky
// from the left edge with a gentle bob; tapped, it drops, accelerating downwards while keeping
// its forward speed, and the first enemy it touches takes 1 damage and the bomb is gone. It
// keeps moving while the battle is paused (it can be tapped then too) and is removed once it
// falls to y -4.5. The spawner keeps its template; nothing in a level makes one by itself.
#pragma once

#include "battle/input_element_base.h"
#include "battle/orvex_intersect_result.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

enum class FLY_ENEMY_PHASE : int { MOVE = 0, ATTACK = 1 };

class FlyAmmo : public InputElementBase {
 public:
  FLY_ENEMY_PHASE _phase = FLY_ENEMY_PHASE::MOVE;
  engine::Vec3 _startPosition;
  float _time = 0;
  float _moveSpeed = 0;     // world units per second
  float _flyFrequency = 0;  // radians per second
  float _flyPhase = 0;
  float _flyAcceleration = 0;
  // The burst on a hit.
  engine::Template effect;

  static constexpr engine::Vec3 kStart{-5.2f, 2.8f, -0.05f};
  static constexpr float kFloor = -4.5f;

  void OnFirstFrame() override { StartMove(); }
  void Tick() override;
  virtual void StartMove();

  InputElementBase* Press(engine::Vec2 position) override;
  bool HitTest(engine::Vec2 position) const;
  void StartAttack();
  // The first enemy within half a unit of `position` takes 1 damage; its contact, or none.
  Orvex::IntersectResult IsCollision(engine::Vec3 position);

 private:
  void Turn(engine::Vec3 d);
};
