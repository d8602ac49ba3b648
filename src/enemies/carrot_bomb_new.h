// The carrot bomb: a friendly carrot carrying a bomb to the boss. It enters at the left edge and
// walks the reverse route to the boss's end of the field on the right; there it blows up,
// hurting the boss (through the spawner's boss damage, the only way to hurt Dracula) and
// everything around it. Shot on its way, it blows up where it is, burning the enemies near it;
// neither blast is a kill and neither changes the score.
//
// The frog never swallows it and the pumpkin fighter passes it by.
#pragma once

#include "enemies/jump_enemy.h"

class CarrotBombNew : public JumpEnemy {
 public:
  // The boss's share of a bomb that reaches it.
  static constexpr float kBossDamage = 5.1f;

  void Init() override;
  Orvex::Box _GetCollider() override;
  bool PumpkinCollide(const Node& node) override;
  void StartDeath(bool burn) override;
  void ChangeState() override;
  bool CanEat() override;
  bool CanAttack() override;

  bool blown() const { return _blown; }

 private:
  // The blast has gone off (its own blast reaches the bomb too).
  bool _blown = false;
};
