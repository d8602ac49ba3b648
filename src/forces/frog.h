// The allied frog: it jumps onto a free cell of the lower shelves (rows 5 and 6, columns 3 to
// 10), idles there for five idle clips and jumps away. Tapped while it idles, when an enemy can
// be eaten, it shoots its tongue at one (the farthest of those within two cell radii, or the
// nearest beyond), pulls it into its mouth (the kill is reported when the pull ends), chews,
// spits out a bonus that flies up and falls onto a shelf, and leaves.
//
// Its phase machine runs on the lengths of its clips, one step at a clip's end, in the late
// per-frame hook; a clip the figure lacks counts as length 0, so that phase simply ends on the
// next frame. The enemy being eaten is held by a checked handle: should other code remove it
// during the pull, the frog pulls nothing in and credits nothing. It stands still, clip and
// all, while the battle is paused. `Count` is the number of live frogs, which caps the
// spawner's frogs.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/input_element_base.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

namespace engine {
class Animation;
class Object;
struct AudioClip;
}  // namespace engine

class BaseEnemy;
class Node;
class ZeroZed;

enum class FROG_PHASE : int {
  NO = -1,
  JUMP_START = 0,
  IDLE_1 = 1,
  IDLE_2 = 2,
  IDLE_3 = 3,
  SPECIAL_START = 4,
  SPECIAL_LOOP = 5,
  SPECIAL_END = 6,
  CHEW_LOOP = 7,
  SPIT_START = 8,
  SPIT_END = 9,
  JUMP_END = 10,
  VICTORY = 11,
  ALL = 12,
};

enum class FROG_SOUND : int { JUMP = 0, ATTACK = 1, CHEW = 2, SPLIT = 3 };

class Frog : public InputElementBase {
 public:
  static constexpr int kClipCount = static_cast<int>(FROG_PHASE::ALL);
  // The squared distance from the tap point to the frog's middle that still hits it.
  static constexpr float kTapRadius2 = 0.3f;
  static constexpr float kDepth = -6.5f;

  engine::Ref<engine::Animation> anim;
  engine::Template bonusPrefab;
  engine::Ref<engine::Object> mouth;
  engine::Ref<engine::Object> tongue;
  std::array<float, kClipCount> animLength{};
  std::array<std::string, kClipCount> animName{"jump_start", "idle",     "idle2",    "idle3",
                                               "spc_start",  "spc_loop", "spc_end",  "spc_loop2",
                                               "spit",       "spit_end", "jump_end", "victory"};
  FROG_PHASE _phase = FROG_PHASE::NO;
  float _time = 0;
  int _visibleCount = 5;
  int _chewCount = 1;
  static inline int _Count = 0;
  std::shared_ptr<Node> node;
  int _currentAnim = -1;
  float _currentAnimPos = -1;
  engine::Ref<BaseEnemy> _targetEnemy;
  engine::Vec3 _targetEnemyScale;
  engine::Vec2 _target;
  std::shared_ptr<const engine::AudioClip> jumpSound, attackSound, chewSound, splitSound;
  engine::Ref<ZeroZed> _audio;

  static int Count() { return _Count; }

  void OnCreate() override;
  void OnRemove() override;
  void LateTick() override;

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  InputElementBase* Press(engine::Vec2 position) override;
  bool HitTest(engine::Vec2 position) const;

  // The spawner's call right after making the frog: it jumps onto its cell.
  void Appearance();
  // The attack on an edible enemy; false when there is none.
  bool StartSpecial();
  virtual float PlayAnim(int anim, float time, bool blend);
  float PlayAnim(int anim, float time) { return PlayAnim(anim, time, false); }
  void PlaySound(FROG_SOUND sound);

  // The target among candidates at these distances from the mouth (cell radius `r`), in list
  // order: the index chosen, -1 for none.
  static int ChooseTarget(const std::vector<float>& distances, float r);
  bool idling() const {
    return _phase == FROG_PHASE::IDLE_1 || _phase == FROG_PHASE::IDLE_2 ||
           _phase == FROG_PHASE::IDLE_3;
  }

 private:
  void NextPhase();
  void UpdateTongue();
  engine::Vec2 MouthXY() const;
  bool pausedLastFrame_ = false;
};
