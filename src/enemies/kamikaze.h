// The kamikaze: a fast walker with a bomb on its back. At the bag it blows up at the end of its
// attack-start clip (hitting the bag once) and is gone. On the way its wick (`KamikazeWick`)
// lights now and then; a tap on the lit wick blows the kamikaze up on the spot, burning the
// enemies around it. Jumping onto a bag's exit (column 2) puts the wick out.
#pragma once

#include "enemies/jump_enemy.h"

class KamikazeWick;

class Kamikaze : public JumpEnemy {
 public:
  engine::Ref<KamikazeWick> wick;
  // Played when the wick lights.
  std::shared_ptr<const engine::AudioClip> specSound;
  std::shared_ptr<const engine::AudioClip> blastSound;

  void Init() override;
  Orvex::Box _GetCollider() override;
  void StartDeath(bool burn) override;
  void NextPhase(bool blend) override;
  using JumpEnemy::NextPhase;

  // Walking or jumping, and not burning: the phases in which the wick burns and can be tapped.
  bool WickEnabled() const;
  void FireWick() { PlaySound(specSound); }
  // The tap on the lit wick: a burning blast of 4.1 within two cell radii at the wick, and the
  // kamikaze is gone, its kill reported once (also when the blast itself took its last health).
  void BlowUp(engine::Vec3 at);
};
