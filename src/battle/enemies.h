// The wave spawner: the battle scene's one component that turns the level's appearance lists
// into enemies on a level clock, reached through the static facade below.
//
// It runs the main list once and then, on boss levels, the loop list round and round (each
// loop spawn costs points); a boss's falling health or a cleared field calls the next entry
// early; a wave-only level ends when its list is done and the field is clear. It brings in the
// allied pilots, the red baron and the frog on their own timers, plays the ambient sounds and
// feeds the battle screen's progress bar. It is the parent of everything it makes, so a level
// start clears the field by destroying its children.
//
// It also keeps the score of boss and carrot levels and ends the battle for them: the boss's
// health share, carrot bombs that hurt the boss, the early end of a won battle (every enemy
// retreats and the unspawned entries are paid out) and the paratroopers of the planes.
//
// Without a battle scene the facade does nothing and answers none or 0.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/enemy_appearance.h"
#include "battle/enemy_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Animation;
class Object;
class Transform;
struct AudioClip;
}  // namespace engine

class BaseEnemy;

class Enemies : public engine::Component {
 public:
  // Damage that still hurts enemies after the battle has ended.
  static constexpr float DEATH_DAMAGE = 10000;

  // --- Scene links.
  engine::Template frogPrefab;
  engine::Template flyAmmoPrefab;  // not used by the spawner
  // 0 to 6 ambient sounds, 7 the untouchable power-up, 8 the wave alarm.
  std::array<std::shared_ptr<const engine::AudioClip>, 9> sounds{};
  engine::Template secretBoxes;
  // Played on a WAVE entry (its clip "attack").
  engine::Ref<engine::Animation> attack;

  // --- State.
  float _time = 0;  // the level clock
  float _timePilot = 0;
  float _timeBaron = 0;
  float _timeFrog = 0;
  // Level-clock time at which the next entry is due.
  float _appearanceTime = 0;
  int _currentAppearanceEnemy = 0;
  int _currentAppearanceLoopEnemy = 0;
  // Carrot kills still allowed.
  int _carrotKillCount = 0;
  bool _isGoodPilot = false;
  bool _isGoodBaron = false;
  bool _isFrog = false;
  engine::Ref<BaseEnemy> _boss;
  // The sum of the main list's delays.
  float levelTime = 0;
  bool _wasntFirstGoodPilot = true;
  // Carrots of the main list not yet killed or saved.
  int _carrotCount = 0;
  // The main-list entry spawned last; none before the first.
  std::optional<EnemyAppearance> _currentEnemyAppearance;
  float _soundTime = 5;

  // The spawner of the loaded battle scene; none without one.
  static inline engine::Ref<Enemies> _this;
  // The waves of a box-points level ran out and the battle was called.
  static inline bool gourmetEnd = false;

  void OnCreate() override;
  void OnRemove() override;
  void Tick() override;

  // --- Facade.
  static void StartLevel();
  // Makes one enemy of `type` under the spawner (none for WAVE or a kind without a template);
  // the caller then calls its Appearance().
  static BaseEnemy* NewEnemy(ENEMY_TYPE type, bool notDescent, float speedScale);
  static BaseEnemy* NewEnemy(ENEMY_TYPE type, float speedScale) {
    return NewEnemy(type, true, speedScale);
  }
  // The score an appearance of that kind stands for.
  static int GetEnemyPoints(ENEMY_TYPE type);
  // Restarts the main list (a continue on a box-points level whose waves had run out).
  static void StartWave();
  static void Untouchable();
  static engine::Transform* GetTransform();
  // The living enemies that count for the waits and the level's end: all but the plates.
  static int LivingCount();

  // --- Boss and carrot outcomes, early end, paratroopers.
  static float bossHealthPercent();
  static void ApplyDamageBoss(float value);
  static void CheckBossWin();
  static void KillCarrot();
  static void ReachCarrot();
  static void StartWin();
  static BaseEnemy* DescentEnemy(ENEMY_TYPE type);

  // The wave marks and the level time of a main list, as the progress bar takes them.
  static std::vector<float> WaveMarks(const std::vector<EnemyAppearance>& list);

 private:
  void StartLevelNow();
  void UpdateDefault();
  void UpdateSound();
  void UpdateMainList(const std::vector<EnemyAppearance>& list);
  void UpdateExhausted();
  void UpdateAllies();
  // Makes allied plane `slot` (0 the pilot, 1 the baron) and brings it in.
  void NewAlly(int slot);
  float Progress() const;
  void MakeBoss();
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
};
