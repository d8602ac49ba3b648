// The root of every hostile actor of a battle: walkers, obstacles, fliers, pilots, bombers,
// parachute boxes, bullets and bosses.
//
// It keeps the list of living enemies (`all`) that shots, blasts, the frog, the power-ups and
// the spawner walk; health and the damage rule; the three status effects (slowdown, freeze,
// poison) with their timers and visuals; the enemy's own clock, advanced in the late hook at a
// rate that effects can lower (`GetCoef`); clip playback by index into the kind's clip-name
// table, with the battle's pause; the hit box cached once per frame; and the report of a death
// or a retreat to the battle controller.
//
// An enemy joins `all` in its creation hook and leaves it in its removal hook, whatever ends
// it (death, retreat, the frog, a level restart or the scene unloading), so the list never
// holds a removed enemy. Its kill is reported to the controller once, whichever of a death, a
// retreat or a second death comes first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/orvex_box.h"
#include "battle/orvex_circle.h"
#include "battle/orvex_intersect_result.h"
#include "battle/orvex_segment.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animation;
class Object;
struct AudioClip;
}  // namespace engine

class EnemyEffect;
class FigureRenderer;
class Node;
class ZeroZed;

enum class ENEMY_SOUND : int { DEATH = 0, ATTACK = 1 };

class BaseEnemy : public engine::Component {
 public:
  static constexpr float SIZE = 0.91f;

  // The size of `all` when this enemy joined it (not updated when others leave).
  int _index = 0;
  // Every living enemy and boss, in order of creation.
  static inline std::vector<engine::Ref<BaseEnemy>> all;

  float _health = 0;
  float _healthMax = 0;
  // A hit box that counts its changes in `hitBoxChanges`, so that a cache of where the enemies
  // stand (the shots' grid) knows when it is stale, whoever moves the box.
  class HitBox : public Orvex::Box {
   public:
    HitBox() = default;
    HitBox(const HitBox&) = default;
    HitBox& operator=(const HitBox& box) { return *this = static_cast<const Orvex::Box&>(box); }
    HitBox& operator=(const Orvex::Box& box) {
      if (!(box.start() == start() && box.end() == end())) ++hitBoxChanges;
      Orvex::Box::operator=(box);
      return *this;
    }
  };
  // Grows whenever an enemy joins or leaves `all` or any hit box changes.
  static inline uint64_t hitBoxChanges = 0;

  // The hit box as it stood at the end of the last unpaused late hook.
  HitBox _collider;
  bool _retireStarted = false;
  // The spawner's speed factor; kinds apply it at their first frame.
  float speedScale = 1;
  // Seconds of each clip of the clip-name table; 0 for a clip the model lacks.
  std::vector<float> animLength;
  engine::Ref<engine::Animation> anim;
  int _currentAnim = -1;
  // The clip position kept while the battle is paused; -1 when none is kept.
  float _currentAnimPos = -1;
  // The enemy clock in seconds.
  float _time = 0;
  // The model's drawing, and further drawings of it (their looks follow the damage).
  engine::Ref<FigureRenderer> smr;
  std::vector<engine::Ref<FigureRenderer>> smrAdd;
  // Effect visuals; an enemy without one cannot take that effect.
  engine::Ref<engine::Object> slowdownObject;
  engine::Ref<EnemyEffect> freezeObject;
  engine::Ref<EnemyEffect> freezeDestroyObject;
  engine::Ref<engine::Object> poisonObject;
  engine::Ref<EnemyEffect> poisonEmitter;
  float _slowdownTime = 0;
  float _freezeTime = 0;
  float _poisonTime = 0;
  // Set only while a poison tick damages an enemy that was alive before it.
  static inline bool poisonAch = false;
  std::shared_ptr<const engine::AudioClip> deathSound;
  std::shared_ptr<const engine::AudioClip> attackSound;
  // The "Sound" child that carries this enemy's audio source.
  engine::Ref<ZeroZed> _audio;
  bool _isEating = false;
  // The frog must never swallow this enemy: the walking boss (whose end wins the battle) and
  // the bosses' bullets (whose hit on a bag must land) set it when they are made.
  bool notEdible = false;
  // The kill (or retreat) has been reported to the controller.
  bool _killReported = false;

  // --- Component hooks.
  void OnCreate() override;
  void OnRemove() override;
  void LateTick() override;

  // --- The kinds' steps.
  virtual void Init() {}
  // The spawner calls it right after making the enemy.
  virtual void Appearance() {}
  virtual Orvex::Box _GetCollider();
  // The shots pass over an enemy whose `_collider` is well apart from theirs before they ask;
  // an override may hit less than `_collider`, never more.
  virtual Orvex::IntersectResult IsCollision(const Orvex::Circle& circle);
  virtual Orvex::IntersectResult IsCollision(const Orvex::Segment& segment);
  virtual bool CanCollide();
  // Whether a pumpkin fighter landing on that node meets this enemy.
  virtual bool PumpkinCollide(const Node& node);
  virtual void StartDeath(bool burn);
  virtual void StartAttack();
  // Tells the enemy to leave the field; it counts as killed at once.
  virtual void StartRetire();
  virtual const std::vector<std::string>& animName() const;
  // Plays clip `anim` from `time` (unless `blend`) and answers the time left in it.
  virtual float PlayAnim(int anim, float time, bool blend);
  virtual void PhaseUpdate() {}
  // The rate at which the enemy clock runs.
  virtual float GetCoef() { return 1; }
  virtual void ApplyDamage(float value, bool burn);
  // The damaged look from half health on.
  virtual void ChangeState();
  virtual void UpdateEffect(float dt);
  virtual bool Slowdown(float time);
  virtual void SetSlowdownEffect();
  virtual bool Freeze(float time);
  virtual void SetFreezeEffect();
  virtual void Poison(float time);
  virtual void SetPoisonEffect();
  virtual void UnsetPoisonEffect();
  virtual void SetDefaultEffect();
  // The row used for depth sorting.
  virtual int GetY() { return 0; }
  virtual bool CanEat();
  virtual void StartEat();

  // --- Forms and queries.
  void ApplyDamage(float value) { ApplyDamage(value, false); }
  float PlayAnim(int anim, float time) { return PlayAnim(anim, time, false); }
  const Orvex::Box& GetCollider() const { return _collider; }
  void PlaySound(ENEMY_SOUND sound);
  void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
  int GetIndex() const { return _index; }
  float health() const { return _health; }
  float healthMax() const { return _healthMax; }
  bool slowed() const { return _slowdownTime > 0; }
  bool frozen() const { return _freezeTime > 0; }
  bool poisoned() const { return _poisonTime > 0; }

  // --- The list of living enemies.
  static void Add(BaseEnemy* enemy);
  static void Remove(BaseEnemy* enemy);
  // The living enemies now, as plain pointers (a copy: safe to walk while enemies die).
  static std::vector<BaseEnemy*> Living();
  // Every enemy: slowed for 6 s, frozen for 8 s, poisoned for 10 s; the first two answer how
  // many accepted.
  static int SlowdownAll();
  static int FreezeAll();
  static void PoisonAll();

 protected:
  // Reports the kill to the controller unless it was reported already.
  void ReportKill();
};
