// The enemy planes: a plane enters at the top right, flies left along the top of the field and,
// at up to six fixed drop slots, throws out a paratrooper (an infantryman or a heavy
// infantryman) who parachutes down and then walks like any walker. With its paratroopers spent
// it climbs away to the left. Shot down, it falls in an arc trailing smoke; what it does when it
// touches something on the way down is the kind's (`Pilot` passes harmlessly, `RedBaron` blows
// up). The wave spawner makes the planes from wave entries and calls `Appearance`.
//
// The drop slots are tested once a frame: a plane passing a slot drops there, or, when the
// battle is won and it retires, climbs away instead. The paratroopers still on board when the
// plane is downed (or when it retires) are paid once, 80 points each.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

enum class PILOT_PHASE : int {
  NO = -1,
  MOVE = 0,
  DESCENT = 1,
  DEATH_START = 2,
  DEATH_LOOP = 3,
  ESCAPE = 4,
};

// Indexes into the planes' clip-name table.
enum class PILOT_ANIM : int { MOVE = 0, ATTACK = 1, DEATH_START = 2, DEATH_LOOP = 3, ALL = 4 };

class PilotBase : public BaseEnemy {
 public:
  static constexpr int kSlots = 6;
  // "mov", "at", "death", "death_loop".
  static const std::vector<std::string> _animName;

  PILOT_PHASE _phase = PILOT_PHASE::NO;
  // The drop slot to be passed next, plus one: 6 down to 0.
  int d_num = kSlots;
  // Which drop slots throw out a paratrooper.
  std::array<bool, kSlots> descentPosition{};
  // Paratroopers still on board.
  int _descentCount = 0;
  // Cells per second.
  float _speed = 0;
  bool wasView = false;
  engine::Vec3 _startEscapePosition;
  engine::Vec3 _startEscapeVelocity;
  engine::Vec3 _startDeathPosition;
  engine::Vec3 _startDeathVelocity;
  // The normal speeds of "mov" and "at", saved the first time the plane is slowed.
  std::optional<std::array<float, 2>> _animSpeed;
  // The pop of a paratrooper's parachute.
  std::shared_ptr<const engine::AudioClip> dropSound;

  // --- Hooks and the enemy base's steps.
  void Init() override;
  void OnFirstFrame() override;
  void OnRemove() override;
  void Appearance() override;
  Orvex::Box _GetCollider() override;
  bool CanCollide() override;
  void StartDeath(bool burn) override;
  void StartRetire() override;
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

  // --- The plane's own steps.
  // Whether the falling plane's circle touches something it blows up on: a walker on the
  // ground, then a standing plate.
  virtual Orvex::IntersectResult IsCollisionCircleEnemy(const Orvex::Circle& circle);

  // Throws out one paratrooper over drop slot `position` (0 to 5).
  void StartDescent(int position);
  void StartEscape();
  void StartMove();
  // Turns the nose along `velocity` when it points left (or straight up or down).
  void SetRotation(engine::Vec3 velocity);
  float Play(PILOT_ANIM clip) { return PlayAnim(static_cast<int>(clip), 0); }
  float Length(PILOT_ANIM clip) const;

 protected:
  // The kind's part of Init: the level's count and infantry chance, health and base speed.
  void InitKind(int count, float infantryChanse, float health, float baseSpeed);

 private:
  void FlightStep(float dt);
  void FallStep();
  void EscapeStep();
  void PayDescent();
  void SetClipSpeeds(float mov, float at);
  float ClipSpeedOf(PILOT_ANIM clip) const;

  // The chance that a paratrooper is light infantry.
  float _infantryChanse = 1;
  // The paratroopers left on board have been paid (at the fall or the retreat).
  bool _descentPaid = false;
};
