// The King: the boss of the KING levels and of the intro. It stands at the right edge of the
// field and, between idle spells of a few breathing loops, cries or jumps; after the last idle
// spell before an attack it either stamps the ground (stones fall on the fighters, and every
// fighter must reload) or takes aim for a few loops and throws a `KingBullet` in an arc at a
// fertilizer bag. Enough damage while it aims spoils the throw (a miss); enough damage since
// the last reference point makes it stagger, at once when it idles, else when its clip ends.
// Its drawing shows wear in quarter steps (its crown keeps its look). At its fall it plays a
// looping death on its kill level or a retreat elsewhere, and then the battle is won.
//
// On the intro level it waits hidden above the field, disabled, until the spawner has run
// through the main appearance list and enables it; then it drops in from twenty rows above
// with a shake and a puff, and fights with gentler numbers. While it waits it is out of
// reach: no shot, blast, pumpkin or bomb can hit it.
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

enum class KING_PHASE : int {
  NO = -1,
  IDLE = 0,
  CRY = 1,
  JUMP = 2,
  WOUND = 3,
  SPECIAL = 4,
  AIM_START = 5,
  AIM_LOOP = 6,
  ATTACK_START = 7,
  ATTACK_END = 8,
  MISS = 9,
  DEATH_START = 10,
  DEATH_END = 11,
  RETIRE = 12,
  FALL = 13,
  ALL = 14,
};

class KingBoss : public DefaultBoss {
 public:
  // The numbers of one mode: a normal KING level or the intro.
  struct Numbers {
    int idleMin;
    int idleMax;
    int special;
    int aimCount;
    int deathLoopCount;
    float woundPercent;
    float missPercent;
    float shotChance;
  };
  static const Numbers kNormal;
  static const Numbers kIntro;
  // The numbers in force now: the intro's while the location number is negative.
  static const Numbers& Mode();
  // Idle loops of one idle spell for a uniform draw u: min + floor((max - min + 1) u), kept
  // in range.
  static int IdleLoops(const Numbers& mode, float u);

  // Clip names by phase; FALL plays "idle".
  static const std::vector<std::string> _animName;
  // The part of the drawing that keeps its look as the King wears down.
  static constexpr const char* kKeptPart = "crown";
  // Rows the King falls through on the intro.
  static constexpr float kFallRows = 20;
  // How far up the hidden King waits.
  static constexpr float kHiddenHeight = 100;

  // --- Template links.
  // 0 cry, 1 jump, 2 wound, 3 throw, 4 miss, 5 ground stamp, 6 death and each death loop,
  // 7 death end.
  std::array<std::shared_ptr<const engine::AudioClip>, 8> sounds{};
  // Where the bullet starts: the King's throwing hand.
  engine::Ref<engine::Object> bulletPosition;
  engine::Template bulletPrefab;

  // --- State.
  KING_PHASE _phase = KING_PHASE::NO;
  bool mustFall = false;
  int _idleLoopCount = 0;
  int _specialCount = 0;
  int _aimCount = 0;
  int _deathLoopCount = 0;
  int _dmg = 0;
  std::array<float, 2> _percent{0.75f, 0.25f};
  bool _wasWounded = false;
  float _prevHealth = 0;
  // The battle has been handed its win; the last clip stands.
  bool _over = false;

  void Init() override;
  void OnFirstFrame() override;
  void OnActivate() override;
  Orvex::Box _GetCollider() override;
  bool CanCollide() override;
  bool PumpkinCollide(const Node& node) override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void PhaseUpdate() override;
  void ApplyDamage(float value, bool burn) override;
  void ChangeState() override;
  void Death() override;
  int BubbleCount() const override { return 3; }
  using BaseEnemy::ApplyDamage;

  // Throws a bullet from the hand at a bag.
  void Shot();
  // Whether a stagger is due; clears it.
  bool WasWounded();
  // The ground stamp's tremor on the fighter line.
  static void Quake();

  float PhaseLength(KING_PHASE phase) const;
  // The step at the end of a clip: the phase that follows the current one.
  void NextPhase();

 private:
  // Enters `phase` and plays its clip from `time`.
  void SetPhase(KING_PHASE phase, float time);
  // Stagger when one is due, else idle.
  KING_PHASE StaggerOrIdle();
  void Place(float rowsAbove);
};
