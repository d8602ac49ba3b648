// The walker: an enemy that enters at the right edge (or parachutes in), walks left cell by
// cell along the shelves, jumps between shelves along the jump graph, and at an exit in front
// of a fertilizer bag attacks that bag until it is gone, then turns to the other bag or leaps
// off to the right. Killed, it falls off the screen or burns away.
//
// It is a phase machine driven by its clips: each phase plays one clip of the walker's clip
// table; during the clip the walker's position follows the clip's elapsed share; at the clip's
// end `NextPhase` picks the next phase. Time runs on the enemy clock, which a slowdown halves
// and a freeze stops while the walker walks, and which carries the time that ran past the end
// of one clip into the next. Every other walking kind derives from it and changes a few steps.
//
// The living walkers are also kept in `JumpEnemy::all`, sorted by the kind's drawing priority
// and then by row, and a walker's depth follows its place there: lower rows are drawn in front
// of upper ones, higher priorities in front of lower ones.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

class EnemyEffect;
class Node;
class Shelf;

enum class JUMP_ENEMY_PHASE : int {
  NO = -1,
  LAND_START = 0,
  LAND_LOOP = 1,
  LAND_END = 2,
  MOVE_IN_CELL = 3,
  MOVE_TO_CELL = 4,
  JUMP_START = 5,
  JUMP = 6,
  JUMP_END = 7,
  SPECIAL_START = 8,
  SPECIAL_END = 9,
  CHANGE_START = 10,
  CHANGE = 11,
  CHANGE_END = 12,
  ATTACK_START = 13,
  ATTACK_LOOP = 14,
  ESCAPE_START = 15,
  ESCAPE = 16,
  DEATH_START = 17,
  DEATH_LOOP = 18,
  DEATH_SPECIAL = 19,
  ALL = 20,
};

// Indexes into the walker's clip-name table.
enum class JUMP_ENEMY_ANIM : int {
  NO = -1,
  LAND_LOOP = 0,
  LAND_END = 1,
  MOVE = 2,
  JUMP_START = 3,
  JUMP = 4,
  JUMP_END = 5,
  MOVE_2 = 6,
  JUMP_START_2 = 7,
  JUMP_2 = 8,
  JUMP_END_2 = 9,
  SPECIAL_START = 10,
  SPECIAL_END = 11,
  ATTACK_START = 12,
  ATTACK_LOOP = 13,
  ATTACK_START_2 = 14,
  ATTACK_LOOP_2 = 15,
  DEATH_START = 16,
  DEATH_LOOP = 17,
  DEATH_2 = 18,
  DEATH_LOOP_2 = 19,
  ALL = 20,
};

std::string_view EnumName(JUMP_ENEMY_PHASE value);

class JumpEnemy : public BaseEnemy {
 public:
  using PHASE = JUMP_ENEMY_PHASE;
  using ANIM = JUMP_ENEMY_ANIM;

  // Seconds of enemy time every jump flight takes.
  static constexpr float kJumpTime = 0.6f;
  // The lane marker before the first forward walker of the run.
  static constexpr int kNoLane = 255;

  // The living walkers in depth order.
  static inline std::vector<engine::Ref<JumpEnemy>> all;
  // Drawing group of the kind (set by its template).
  int priority = 0;
  static const std::vector<std::string> _animName;
  PHASE _phase = PHASE::NO;
  // Walks the reverse route, to the right.
  bool _back = false;
  static inline int _prevStartPosition = kNoLane;
  static inline int _prevBackStartPosition = 0;
  std::shared_ptr<Node> _currentNode;
  std::shared_ptr<Node> _nextNode;
  // The exit (and bag) the walker heads for: 0 or 1.
  int _target = 0;
  engine::Vec3 _startDeathPosition;
  engine::Vec3 _startDeathVelocity;
  // Time left of a burning death; above 0 while burning.
  float _burnTime = 0;
  engine::Ref<EnemyEffect> _burnFX;
  // Play speeds of the walking clips before an effect changed them (MOVE, then MOVE_2).
  std::vector<float> _animSpeed;
  // A freeze asked for while the walker could not freeze; applied at its next cell.
  float _mustSetFreezeEffectTime = 0;

  // --- Hooks and the base's steps.
  void OnFirstFrame() override;
  void OnRemove() override;
  void Init() override;
  void Appearance() override;
  bool CanCollide() override;
  bool PumpkinCollide(const Node& node) override;
  void StartDeath(bool burn) override;
  void StartAttack() override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void PhaseUpdate() override;
  float GetCoef() override;
  bool Slowdown(float time) override;
  void SetSlowdownEffect() override;
  bool Freeze(float time) override;
  void SetFreezeEffect() override;
  void Poison(float time) override;
  void SetDefaultEffect() override;
  int GetY() override;
  bool CanEat() override;
  void StartEat() override;

  // --- The walker's own steps.
  // The transition at the end of the current phase's clip.
  virtual void NextPhase(bool blend);
  virtual bool CanAttack();
  virtual void StartMoveToCell(std::shared_ptr<Node> node);
  // A kind with a special move starts it and answers true.
  virtual bool StartSpecial() { return false; }
  virtual void StartSpecialEnd();
  virtual void ChangeTarget(int target);
  virtual void StartEscape();

  void NextPhase() { NextPhase(false); }
  void StartMoveInCell(std::shared_ptr<Node> node);
  // A parachute descent over column position + 4.
  void StartDescent(int position);
  bool IsDescent() const { return _phase < PHASE::MOVE_IN_CELL; }
  bool IsOnShelf(const Shelf* shelf) const;
  void SaveDefaultValues();
  // Enters the field: by parachute over column position + 4, or walking in at lane position.
  void Appearance(bool descent, int position);
  // Plays one of the walker's clips from the enemy clock.
  float Play(ANIM clip) { return PlayAnim(static_cast<int>(clip), _time); }
  float Length(ANIM clip) const;

  // --- The walker list and depth order.
  static void Add(JumpEnemy* enemy) { Add(enemy, true); }
  static void Add(JumpEnemy* enemy, bool front);
  static void Remove(JumpEnemy* enemy);
  static void Sort();
  void Resort(bool front);

  // --- Kind tuning helpers.
  // Sets the MOVE clip to one cell's walking time at `speed` cells per second, with the walker
  // dispersion, the difficulty's speed table and one random draw.
  void SetWalkingTime(ANIM clip, float speed);
  // Sets a clip to last `length` seconds of enemy time, its playback sped to match.
  void SetClipTime(ANIM clip, float length);

 protected:
  void ClipSpeed(ANIM clip, float speed);
  float ClipSpeedOf(ANIM clip) const;
  bool HasClip(ANIM clip) const;
  void SetPosition(engine::Vec2 xy);
  void SetScale(float scale);
  void Die();  // removed at the end of the frame
  void ChooseNextNode();
  void Landing();
  void Arrival();
  void AttackStep();
  void StartBurn();
  void UpdateBurn();
  void UpdatePosition();
  // A walker that reaches column -1 on its way left; the carrot escort scores there.
  virtual void ReachLeftEdge() {}
  float CurrentLength() const;
  bool IsDying() const;
  float Side() const { return _back ? -1.0f : 1.0f; }
};
