// The carrot bomber: a friendly plane that crosses the field once from left to right above the
// shelves and drops one carrot box by parachute over column 8 or 9, then climbs away to the
// upper right. The spawner makes it for the level entries CARROT_BOMBER_COIN and
// CARROT_BOMBER_GADGET and gives it the kind of box it brings.
//
// Shots and blasts pass through it; only what reaches every enemy touches it: a slowdown halves
// its flight while it flies (a freeze does not), and poison wears it down and can bring it
// down. Killed while slowed, it counts PILOT_SLOW. Brought down, it falls back to the left
// under an eighth of the gravity, tilting along its path, and is gone below the field; its crash
// test against the enemies it passes never reports a hit, so it strikes nobody. It never
// attacks, and a retreat at a win only marks it: it flies on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/enemy_type.h"
#include "enemies/base_enemy.h"
#include "enemies/carrot_box.h"
#include "engine/math/vec.h"

enum class BOMBER_PHASE : int {
  NO = -1,
  MOVE = 0,
  DESCENT = 1,
  DEATH_START = 2,
  DEATH_LOOP = 3,
  ESCAPE = 4,
};

enum class BOMBER_ANIM : int {
  NO = -1,
  MOVE = 0,
  ATTACK = 1,
  DEATH_START = 2,
  DEATH_LOOP = 3,
  ALL = 4
};

class CarrotBomber : public BaseEnemy {
 public:
  // "mov", "at", "death", "death_loop".
  static const std::vector<std::string> _animName;
  // The enemy template slot of the carrot box it drops.
  static constexpr int kBoxSlot = 9;
  static constexpr int kHealth = 5;

  BOMBER_PHASE _phase = BOMBER_PHASE::NO;
  // The last descent slot passed.
  int d_num = -1;
  // Which descent slots drop a box.
  std::array<bool, 6> descentPosition{};
  // Cells per second.
  float _speed = 0;
  bool wasView = false;
  // Boxes still to drop.
  int _descentCount = 0;
  CARROT_BOX_TYPE boxType = CARROT_BOX_TYPE::NO;
  engine::Vec3 _startEscapePosition;
  engine::Vec3 _startEscapeVelocity;
  engine::Vec3 _startDeathPosition;
  engine::Vec3 _startDeathVelocity;
  // The normal playback speeds of clips MOVE and ATTACK, once an effect changed them.
  std::optional<std::array<float, 2>> _animSpeed;

  // The box kind a spawner entry of `type` brings.
  static CARROT_BOX_TYPE BoxTypeOf(ENEMY_TYPE type);

  void Init() override;
  void OnRemove() override;
  void Appearance() override;
  Orvex::Box _GetCollider() override;
  bool CanCollide() override;
  void StartDeath(bool burn) override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void PhaseUpdate() override;
  float GetCoef() override;
  void ApplyDamage(float value, bool burn) override;
  bool Slowdown(float time) override;
  void SetSlowdownEffect() override;
  void Poison(float time) override;
  void SetDefaultEffect() override;
  bool CanEat() override;
  void StartEat() override;
  using BaseEnemy::ApplyDamage;
  using BaseEnemy::PlayAnim;

  // The crash test of the falling plane against the enemies: it never reports a hit.
  virtual Orvex::IntersectResult IsCollisionCircleEnemy(const Orvex::Circle& circle);

  void StartMove();
  void StartDescent(int position);
  void StartEscape();
  // Turns the plane along a leftward velocity; a rightward one leaves it as it is.
  void SetRotation(engine::Vec3 velocity);
  bool flying() const { return _phase == BOMBER_PHASE::MOVE || _phase == BOMBER_PHASE::DESCENT; }

 private:
  float Play(BOMBER_ANIM clip) { return PlayAnim(static_cast<int>(clip), 0); }
  float Length(BOMBER_ANIM clip) const;
  void SaveDefaultValues();
  void SetClipSpeeds(float share);
  void FlightStep(float dt);
  void Remove();
};
