// A bird: a flying enemy that enters beyond the right edge at the bottom of row 0 and flies
// left with a wing beat of fixed length. A bird whose figure has the hover clips may hover once
// on its way (three loops of "spc_loop"); while it hovers a press on it (through the sturdy
// fellow's tap target) brings it down, and the falling bird crashes into the walkers or plates
// below with a small blast. Past column 4.5 a bird dives down and to the left at the bags and
// hits one of them. The kinds (`Intelligent`, `Elusive`, `SturdyFellow`) differ in health,
// speed and beat length only.
//
// A slowdown halves only the straight flight and its beat; freezing shows but does not slow a
// bird; poison takes only while it flies straight or hovers. Its kill is reported when it is
// shot down or pressed; a bird that hits a bag, crashes or falls away at a win reports none.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

enum class BIRD_ENEMY_PHASE : int {
  NO = -1,
  MOVE = 0,
  MOVE_2 = 1,
  SPECIAL_START = 2,
  SPECIAL_LOOP = 3,
  SPECIAL_END = 4,
  ATTACK_START = 5,
  ATTACK_LOOP = 6,
  DEATH = 7,
  PREPEAR_FALL = 8,
  START_FALL = 9,
  FALL = 10,
  ALL = 11,
};

class BirdEnemy : public BaseEnemy {
 public:
  // Clip indexes into `_animName`.
  enum ANIM : int { MOV, MOV2, SPC_START, SPC_LOOP, SPC_END, AT, AT_LOOP, DEATH_CLIP };
  static inline const std::vector<std::string> _animName{"mov",     "mov2", "spc_start", "spc_loop",
                                                         "spc_end", "at",   "at_loop",   "death"};

  BIRD_ENEMY_PHASE _phase = BIRD_ENEMY_PHASE::NO;
  // Cells per second.
  float _speed = 0;
  // Where the current dive or fall began.
  engine::Vec3 _startAttackPosition;
  // Wing beats completed, and the beat after which the bird hovers (-1: never).
  int _number = 0;
  int _specialNumber = -1;
  int _specialCount = 3;
  // Played when the hover starts.
  std::shared_ptr<const engine::AudioClip> specSound;
  bool wasView = false;
  // The normal playback speeds of "mov" (and "mov2"), kept at the first slowdown.
  std::vector<float> _animSpeed;

  void Init() override;
  void OnFirstFrame() override;
  void OnRemove() override;
  void Appearance() override;
  Orvex::Box _GetCollider() override;
  bool CanCollide() override;
  void StartDeath(bool burn) override;
  void StartAttack() override;
  void StartRetire() override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void PhaseUpdate() override;
  float GetCoef() override;
  using BaseEnemy::ApplyDamage;
  void ApplyDamage(float value, bool burn) override;
  bool Slowdown(float time) override;
  void SetSlowdownEffect() override;
  void Poison(float time) override;
  void SetDefaultEffect() override;
  bool CanEat() override;
  void StartEat() override;

  // Never called by the game: the straight flight from the start of a beat.
  void StartMove();
  // A press at (x, y) while hovering, inside the hit box: the kill, 50 points and the fall
  // (never while the frog eats the bird).
  bool Click(float x, float y);
  // The pressed bird starts to come down.
  void StartFall();
  // The diving bird reaches bag `target`.
  void Attack(int target);
  // A falling bird's crash test against the walkers, then the standing plates.
  void CheckFallCollision();

  bool HasClip(int clip) const;
  // The beat length ("mov"), the clip the bird plays now, in seconds.
  float BeatLength() const { return animLength.empty() ? 0 : animLength[MOV]; }

 protected:
  // The kinds' part of `Init`: health, speed in cells per second and the beat length, with the
  // beat clips ("mov", and "mov2" when `bothBeats`) played to fit it.
  void SetUp(float health, float speed, float beatCells, bool bothBeats);

 private:
  void SaveDefaultValues();
  void SetBeatSpeeds(float factor);
  void NextBeat();
  // The dive's and the fall's path and turn from `_startAttackPosition`; answers the move's
  // old and new heights.
  std::array<float, 2> FlyDown();
  void Crash();
  void Die();
};
