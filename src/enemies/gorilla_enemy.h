// The gorillas: fliers that never touch the shelves. The small gorilla swings in from the right
// on a liana, a pendulum of ten cell radii that ends on column 5, row 4; the big one slides
// straight down a rope onto column 3, row 4. Each then leaps to the upper bag's cell, lands with
// a thud and a shake of the camera, hits one bag once (the upper one, or after a hop the lower
// one; the big gorilla drums its chest five times first) and hops off the bottom of the field.
// A gorilla that has struck, or is leaving, can no longer be hit.
//
// Its clips, indexed by its phase ("mov", "jump_start", ..., "death_loop"), drive the phase
// machine: the position follows the share of the current clip, and the end of a clip picks the
// next phase. The kind is told by the figure: a template with a "spc_start" clip is the big one.
// A gorilla gives its points itself, on its death or its retreat at a win; killed while still
// on its liana by a rockfall stone (projectile id 55), it counts CUT_LIANE.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/base_enemy.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

class Liana;

enum class GORILLA_PHASE : int {
  NO = -1,
  MOVE = 0,
  JUMP_START = 1,
  JUMP_END = 2,
  CHANGE = 3,
  SPECIAL_START = 4,
  SPECIAL_LOOP = 5,
  ATTACK_START = 6,
  ATTACK_END = 7,
  DEATH_START = 8,
  DEATH_START_2 = 9,
  DEATH_LOOP = 10,
  ALL = 11,
};

class GorillaEnemy : public BaseEnemy {
 public:
  using PHASE = GORILLA_PHASE;

  // The projectile id of the rockfall's stones.
  static constexpr int kRockfallAmmoId = 55;
  // The target that means leaving the field.
  static constexpr int kLeave = 2;

  static const std::vector<std::string> _animName;
  PHASE _phase = PHASE::NO;
  // The liana or rope held while moving in; none once let go.
  engine::Ref<Liana> liana;
  bool _isBig = false;
  // Where the current leap, hop or fall began.
  engine::Vec3 _startPosition;
  // The bag aimed at: 0 upper, 1 lower, 2 leaving the field.
  int _target = 0;
  int _moveLoopCount = 0;
  int _moveLoopTotalCount = 0;
  int _specialLoopCount = 0;
  std::shared_ptr<const engine::AudioClip> jumpEndSound;
  std::shared_ptr<const engine::AudioClip> specSound;

  bool isBig() const { return _isBig; }
  // Move loops before the speed scale, health and points of the kind.
  int MoveCount() const;
  int DeathPoints() const;
  const char* PointsReason() const;

  // --- The base's steps.
  void Init() override;
  void OnRemove() override;
  void Appearance() override;
  Orvex::Box _GetCollider() override;
  bool CanCollide() override;
  bool PumpkinCollide(const Node& node) override;
  void StartDeath(bool burn) override;
  void StartAttack() override;
  void StartRetire() override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void PhaseUpdate() override;
  bool CanEat() override;
  void StartEat() override;

  // --- The gorilla's own.
  virtual void StartMove();
  void StartEscape();
  void NextPhase();
  // Hands a held liana to the parent and sets it flying; answers whether one was held.
  bool ReleaseLiana();

 private:
  float Play(PHASE phase) { return PlayAnim(static_cast<int>(phase), _time); }
  float PhaseLength() const;
  void SetPosition(engine::Vec3 p);
  void Die();
};
