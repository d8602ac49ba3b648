// The pyrotechnist: a walker with a firework rocket on its back. Its wick lights by itself every
// 10 to 18 s and burns for 2 s; a tap on the burning wick (`PyrotechnistWick`) sends it up in a
// fireworks blast that burns the enemies around it. Walking through columns 8 to 4 it may plant
// the rocket on the free node just behind it (`PyrotechnistRocket`), which stands for 6 s and
// then flies onto a bag. It leaps off at the end without turning.
#pragma once

#include <vector>

#include "enemies/jump_enemy.h"

class PyrotechnistRocket;

class Pyrotechnist : public JumpEnemy {
 public:
  // The rocket is still carried.
  bool _isItem = true;
  engine::Ref<PyrotechnistRocket> rocket;
  // The carried rocket's bones in the figure; the first pulses while the wick burns and marks
  // the centre of the fireworks blast.
  std::vector<engine::Ref<engine::Object>> itemBones;
  // The wick's countdown: above 0 it is out, from 0 down to -2 it burns.
  float _wickTime = 0;
  // [0] the wick lights, [1] the fireworks death, [2] planting.
  std::shared_ptr<const engine::AudioClip> spec_sounds[3];

  void Init() override;
  Orvex::Box _GetCollider() override;
  void StartDeath(bool burn) override;
  void LateTick() override;
  void NextPhase(bool blend) override;
  bool StartSpecial() override;
  void StartSpecialEnd() override;
  void StartEscape() override;
  using JumpEnemy::NextPhase;

  // The fireworks death of a wick press.
  void StartSpecialDeath();
  // The wick burns, the pyrotechnist walks and is not burning.
  bool WickEnabled() const;
  bool WickBurning() const { return _isItem && _wickTime < 0; }
  void MustFire();

 private:
  void ReportCarriedRocket();
  void NewWickDelay();
};
