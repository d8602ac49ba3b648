// The shuffler: the toughest ordinary walker. Once below half health it stops at its next cell
// for a short special clip with a sound and the comic word FLASH, then walks two and a half
// times as fast and keeps to its own shelf wherever a successor lies on it. Killed in that fast
// mode it counts FAST_SHUFFLER; eaten by the frog, THRILLER.
#pragma once

#include "enemies/jump_enemy.h"

class Shuffler : public JumpEnemy {
 public:
  // The fast mode has begun (it never ends).
  bool _spc = false;
  std::shared_ptr<const engine::AudioClip> specSound;

  void Init() override;
  void OnRemove() override;
  Orvex::Box _GetCollider() override;
  float PlayAnim(int anim, float time, bool blend) override;
  void ApplyDamage(float value, bool burn) override;
  void StartMoveToCell(std::shared_ptr<Node> node) override;
  bool StartSpecial() override;
  void StartSpecialEnd() override;
  using BaseEnemy::ApplyDamage;
  using BaseEnemy::PlayAnim;
};
