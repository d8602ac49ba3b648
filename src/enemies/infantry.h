// The plainest walker: light and slow. At a bag it throws a grenade: the blast is shown where
// it stands and the infantryman is gone. It is also one of the paratroopers the enemy planes
// drop. Shot dead while parachuting or while throwing, it counts towards two achievements.
#pragma once

#include "enemies/jump_enemy.h"

class Infantry : public JumpEnemy {
 public:
  void Init() override;
  Orvex::Box _GetCollider() override;
  void ApplyDamage(float value, bool burn) override;
  void NextPhase(bool blend) override;
  using BaseEnemy::ApplyDamage;
  using JumpEnemy::NextPhase;
};
