// The carrot: a friendly walker the player escorts. It walks in from the right edge like an
// enemy and heads for one of the exits on the left, but never attacks a bag: at an exit it walks
// on, and once it steps off the left edge it is saved (+400 points, one carrot fewer to escort).
// The fighters' shots and blasts hurt it like any enemy; a killed carrot costs 100 points and
// one of the level's allowed carrot losses, and on a carrot level the battle is lost when those
// run out and won when no carrot is left to escort (the spawner keeps both counts).
//
// It never retreats at a win, the frog never swallows it, and one huge hit (the power-up that
// wipes out the field) leaves it unharmed. From half health it shows its bruised look.
#pragma once

#include "enemies/jump_enemy.h"

class Carrot : public JumpEnemy {
 public:
  // A single hit this strong or stronger is ignored (the wipe-out power-up).
  static constexpr float kIgnoredDamage = 5000;
  // The shift of the texture that shows the bruised look.
  static constexpr engine::Vec2 kDamagedShift{0.497f, -0.069f};

  void Init() override;
  Orvex::Box _GetCollider() override;
  bool PumpkinCollide(const Node& node) override;
  void StartDeath(bool burn) override;
  void StartRetire() override;
  void ApplyDamage(float value, bool burn) override;
  void ChangeState() override;
  bool CanEat() override;
  void NextPhase(bool blend) override;
  bool CanAttack() override;
  using BaseEnemy::ApplyDamage;
  using JumpEnemy::NextPhase;

  // One step of a carrot or a carrot bomb: (1 ± 0.15) / 1.5 s, one random draw.
  static float StepTime();
  // The bruised look of the carrot walkers: every drawing's texture moved by `shift`.
  static void ShiftLook(BaseEnemy& walker, engine::Vec2 shift);

 protected:
  void ReachLeftEdge() override;
};
