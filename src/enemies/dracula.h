// Dracula: the boss of the DRACULA levels. It stands at the right edge (placed and given its
// health by the boss base) and the fighters' shots, blasts and fire do not hurt it at all: only
// carrot bombs that reach it wear it down, through the spawner's boss damage.
//
// It idles through a random cycle: six to eleven plain idle loops, then one of three idle
// variants with its sound. As its health passes each quarter it flinches with a cry (when it
// is idling plainly at that moment). At its fall it dies and vanishes in a burst on the level
// where it must die (location 1, level 29), and retreats on every other level; when that clip
// is over the battle is won. Its kill is worth 5000 points.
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
struct AudioClip;
}  // namespace engine

enum class DRACULA_PHASE : int {
  NO = -1,
  IDLE = 0,
  IDLE_1 = 1,
  IDLE_2 = 2,
  IDLE_3 = 3,
  IDLE_4 = 4,
  DEATH = 5,
  DEATH_END = 6,
  RETIRE = 7,
  ALL = 8,
};

class Dracula : public DefaultBoss {
 public:
  // "idle", "idle1", "idle2", "idle3", "idle4", "death", "escape", "retire": each phase plays
  // the clip of its own number.
  static const std::vector<std::string> _animName;
  // Seconds of a clip the figure lacks.
  static constexpr float kMissingClip = 0.5f;

  // [0] with "idle1", [1] with "idle2", [2] the hurt cry with "idle3", [3] with "idle4".
  std::array<std::shared_ptr<const engine::AudioClip>, 4> sounds{};
  // The burst it vanishes in.
  engine::Template fx;
  // The burst made when it vanished; none before.
  engine::Ref<engine::Object> _fx;

  DRACULA_PHASE _phase = DRACULA_PHASE::NO;
  // Plain idle loops left before the next idle variant.
  int _idleLoopCount = 0;
  // Hurt reactions reached, and the health shares that set them off.
  int _dmg = 0;
  std::array<float, 3> _percent{0.75f, 0.5f, 0.25f};

  void Init() override;
  Orvex::Box _GetCollider() override;
  const std::vector<std::string>& animName() const override { return _animName; }
  void PhaseUpdate() override;
  // Shots, blasts and fire leave Dracula unharmed.
  void ApplyDamage(float value, bool burn) override;
  void ApplyDamageBoss(float value) override;
  void Death() override;
  using BaseEnemy::ApplyDamage;

  void NextPhase();
  // A fresh count of plain idle loops: 6 to 11.
  static int IdleLoops();

 private:
  // Plays the clip of the current phase from `time`.
  void PlayPhase(float time);
  void PlaySoundAt(int index);
};
