// The common base of the stationary bosses: the captain, the caged plant or frog, Dracula, the
// king and Zombopoleon. A boss level has exactly one; the spawner makes it from the boss
// template of the level's kind at level start and keeps it as its current boss.
//
// The base places the boss at the right edge of the field and gives it the health of the boss
// rules (the level's own when the file gives one); it fixes the hit box, the damage rule that
// turns the killing hit into the win (the progress bar, every enemy's retreat, the boss's own
// death step, the SMASHED word), the speech bubble shown when the spawner passes a
// health-gated wave entry, and the death step that every boss extends. A boss never burns,
// never retreats with the others, and the frog never swallows one.
#pragma once

#include <string>
#include <vector>

#include "enemies/base_enemy.h"

// Indexes into the bosses' clip-name table.
enum class BOSS_ENEMY_ANIM : int {
  NO = -1,
  IDLE = 0,
  DAMAGE = 1,
  PILOT = 2,
  SPECIAL = 3,
  DEATH = 4,
  RETIRE = 5,
  ALL = 6,
};

class DefaultBoss : public BaseEnemy {
 public:
  // "idle", "idle4", "idle2", "idle3", "death", "retire".
  static const std::vector<std::string> _animName;
  // Seconds the speech bubble stays.
  static constexpr float kBubbleTime = 2.5f;

  // The boss speaks when the spawner passes a health-gated entry (template data: the captain,
  // Zombopoleon and the king speak; the cage and Dracula do not).
  bool talks = false;

  // --- The bosses' own steps, in this order after the enemy base's.
  // Health, placement and scale, once before the boss's first frame; kinds call it first.
  void OnFirstFrame() override;
  // Damage from a carrot bomb that reached the boss.
  virtual void ApplyDamageBoss(float value);
  // The killing hit's own step: the base wins the battle.
  virtual void Death();
  // The spawner passes a health-gated entry: a speech bubble over a boss that talks.
  virtual void HaveProblem();

  // --- The enemy base's steps the boss changes.
  void Init() override;
  Orvex::Box _GetCollider() override;
  bool PumpkinCollide(const Node& node) override;
  void StartRetire() override;
  void ApplyDamage(float value, bool burn) override;
  bool CanEat() override;
  const std::vector<std::string>& animName() const override { return _animName; }
  using BaseEnemy::ApplyDamage;

  // How many speech-bubble templates a complaint picks from: the fourth speaks English only.
  virtual int BubbleCount() const;
  float Play(BOSS_ENEMY_ANIM clip) { return PlayAnim(static_cast<int>(clip), 0); }
  bool HasClip(BOSS_ENEMY_ANIM clip) const;

 protected:
  // The progress bar's share at the fall: a retreat level's bar stops at 0.65.
  static float FallProgress();
};
