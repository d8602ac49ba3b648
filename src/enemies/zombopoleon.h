// Zombopoleon: the boss of the ZOMBOPOLEON levels, a little commander beside his cannon at the
// right edge of the field. He loads the cannon over a random number of loops, then shows off:
// one of two gestures, or a shot that misses and drops harmlessly to the lower left; every
// eighth time he fires a `ZombopoleonBullet` in an arc at a fertilizer bag instead. His
// drawing shows wear in quarter steps. At his fall he plays his death on his kill level or a
// retreat elsewhere, and then the battle is won.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "enemies/default_boss.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Object;
}

class EnemyEffect;

enum class ZOMBOPOLEON_PHASE : int {
  NO = -1,
  RELOAD_START = 0,
  RELOAD_LOOP = 1,
  RELOAD_END = 2,
  SPECIAL_1 = 3,
  SPECIAL_2 = 4,
  ATTACK_MISS_START = 5,
  ATTACK_MISS_END = 6,
  ATTACK_1_START = 7,
  ATTACK_1_END = 8,
  ATTACK_2_START = 9,
  ATTACK_2_END = 10,
  DEATH = 11,
  RETIRE = 12,
  ALL = 13,
};

class Zombopoleon : public DefaultBoss {
 public:
  static const std::vector<std::string> _animName;
  // Reload loops for a uniform draw u: 8 + floor(5 u), kept in 8..12.
  static int ReloadLoops(float u);

  // --- Template links.
  // 0 with the first gesture, 1 with the missed shot, 2 with the second gesture.
  std::array<std::shared_ptr<const engine::AudioClip>, 3> sounds{};
  // The cannon ball part of the drawing (its bone), held at scale zero while loaded.
  engine::Ref<engine::Object> ball;
  // The stars of a missed shot and of the first kind of shot.
  engine::Ref<EnemyEffect> stars;
  std::shared_ptr<const engine::AudioClip> boomSound;
  // The muzzle flash; its position is where the bullets start.
  engine::Ref<EnemyEffect> boomFx;
  engine::Template bullet;

  // --- State.
  ZOMBOPOLEON_PHASE _phase = ZOMBOPOLEON_PHASE::NO;
  bool _charged = false;
  int _reloadLoopCount = 0;
  int _specialCount = 0;
  int _dmg = 0;
  std::array<float, 2> _percent{0.75f, 0.25f};
  // The battle has been handed its win; the last clip stands.
  bool _over = false;

  void Init() override;
  Orvex::Box _GetCollider() override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void PhaseUpdate() override;
  void ApplyDamage(float value, bool burn) override;
  void Death() override;
  using BaseEnemy::ApplyDamage;

  // Fires a ball at a bag, with the bang and the muzzle flash.
  void Shot();
  // The missed shot: a ball drops from the muzzle; answers the phase that follows.
  ZOMBOPOLEON_PHASE Miss();
  void StartReload();
  void ReloadLoop();

  float PhaseLength(ZOMBOPOLEON_PHASE phase) const;
  // The step at the end of a clip: the phase that follows the current one.
  void NextPhase();

 private:
  // The next phase after the reload's end, with its sound and stars.
  ZOMBOPOLEON_PHASE ReloadEnd();
  ZOMBOPOLEON_PHASE StartSpecial(float u);
  // A ball under the boss's parent at the muzzle.
  class ZombopoleonBullet* MakeBall();
  void ShowBall();
};
