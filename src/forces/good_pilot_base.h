// An allied plane crossing the top of the field: the pilot (`PilotGood`) or the baron
// (`RedBaronGood`). It flies straight across one row above the top shelf, from the right or
// (mirrored) from the left; tapped (through its `GoodPilotClick`), it pays 75 points, drops its
// one bomb half a cell ahead, plays its attack clip "at" and then climbs away in a curve at 1.5
// times its cruising speed. An untapped plane leaves on the far side. It stands still, clip
// and all, while the battle is paused. The wave spawner makes the planes on their timers and
// calls `Appearance` at once.
#pragma once

#include <array>
#include <string>

#include "battle/orvex_box.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

namespace engine {
class Animation;
}

enum class GOOD_PILOT_PHASE : int { NO = -1, MOVE = 0, ATTACK = 1, ESCAPE = 2 };

class GoodPilotBase : public engine::Component {
 public:
  // Clip names by index: 0 flying, 1 dropping the bomb.
  static inline const std::array<std::string, 2> _animName{"mov", "at"};

  engine::Ref<engine::Animation> anim;
  // Seconds of each clip; 0 for a clip the plane lacks.
  std::array<float, 2> animLength{0, 0};
  // The bomb.
  engine::Template ammo;
  GOOD_PILOT_PHASE _phase = GOOD_PILOT_PHASE::NO;
  // +1 enters at the right and flies left; -1 enters at the left and flies right.
  float _side = 1;
  // Cells per second.
  float _speed = 0;
  float _health = 0;
  float _healthMax = 0;
  float _time = 0;
  int _currentAnim = -1;
  float _currentAnimPos = -1;
  engine::Vec3 _startEscapePosition;
  engine::Vec3 _startEscapeVelocity;

  void OnCreate() override;
  void OnRemove() override;
  void LateTick() override;

  virtual void Init() {}
  virtual float PlayAnim(int anim, float time, bool blend);
  float PlayAnim(int anim, float time) { return PlayAnim(anim, time, false); }

  // Enters the field; `value` true brings it in from the left (the level's first ally).
  void Appearance(bool value);
  // Drops the bomb.
  void StartAttack();
  void StartMove();
  // The tap box around the plane.
  Orvex::Box GetCollider() const;

 protected:
  // The plane's speed before its random spread, cells per second.
  void SetKind(float health, float baseSpeed);

 private:
  void StartEscape();
  void SetRotation(engine::Vec3 v);
  void Move(float dt);
  bool pausedLastFrame_ = false;
};

class PilotGood : public GoodPilotBase {
 public:
  void Init() override;
};

class RedBaronGood : public GoodPilotBase {
 public:
  void Init() override;
};
