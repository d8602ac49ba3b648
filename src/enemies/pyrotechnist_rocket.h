// The pyrotechnist's firework rocket. Carried, it is hidden inside the pyrotechnist. Planted, it
// stands on a node for 6 s, swelling, with sparkles; then it flies for 2 s, slowly at first,
// onto a bag that still stands and hits it once (or up and away when none does). Shot down
// while it stands (3 health) it explodes where it is, burning the enemies around it; each of
// those kills counts the WICK achievement.
#pragma once

#include <memory>

#include "enemies/base_enemy.h"
#include "engine/math/vec.h"

class Node;

enum class ROCKET_PHASE : int { NO = -1, STAY = 0, FLY = 1 };

class PyrotechnistRocket : public BaseEnemy {
 public:
  ROCKET_PHASE _phase = ROCKET_PHASE::NO;
  engine::Vec3 _startScale;
  std::shared_ptr<Node> node;
  int _y = 0;
  // The bag it flies at: 0 or 1; 2 for none.
  int _target = 2;
  engine::Vec3 _startFlyPosition;
  engine::Vec3 _endFlyPosition;
  std::shared_ptr<const engine::AudioClip> sound;
  std::shared_ptr<const engine::AudioClip> blastSound;

  void Init() override;
  void OnCreate() override;
  void OnRemove() override;
  Orvex::Box _GetCollider() override;
  bool CanCollide() override;
  bool PumpkinCollide(const Node& n) override;
  void StartDeath(bool burn) override;
  void PhaseUpdate() override;
  int GetY() override { return _y; }
  bool CanEat() override;

  void Stay(int y);
  void Fly();

 private:
  // The rocket's blast where it stands; answers the kills.
  int Explode();
};
