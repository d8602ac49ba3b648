// The two fertilizer bags at the left edge of the field: the player's lives in a battle.
//
// Enemies and bosses that reach a bag take one health point at a time (each costs 1000 battle
// points); a bag at 0 vanishes, and once neither bag has health left or a point on its way
// back, the battle is lost. First aid raises a bag's restore target, and the bag then regains
// one point per second, each brought by a small icon that falls onto it. The fighter line makes
// both bags at each level start, the upper one first: index 0 of `all` is the upper bag, 1 the
// lower, and enemies name a bag by that index.
//
// A bag's effective health (`GetHealth`) counts a heal in progress at its target.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class Fertilizer : public engine::Component {
 public:
  // Width of one of the three pictures of the bag's sheet.
  static constexpr float kPictureWidth = 0.3125f;

  // The live bags in creation order.
  static inline std::vector<engine::Ref<Fertilizer>> all;
  int _health = 3;
  int _healthMax = 3;
  // Damaging hits the bags took in this battle.
  static inline int _deathFertilizerCount = 0;
  // The falling heal icon (a child of the bag), hidden unless a point is on its way.
  engine::Ref<engine::Object> bonus;
  // Time left of the point being restored; a point is on its way while above 0.
  float _time = 0;
  // The restore target: lowered with each damage, raised by healing, 0 once reached.
  int _restoreTo = 3;
  // The bag's picture; its texture offset picks the look of its health.
  engine::Ref<engine::SpriteRenderer> look;

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnRemove() override;

  // --- One bag.
  void ApplyDamage(int value);
  int GetHealth() const;
  // Starts bringing one point back, unless one is on its way or the bag is at 3.
  void _RestoreHealth();
  // Shows the picture of the current health (none at 0).
  void ShowHealth();

  // --- Both bags.
  // The battle goes on and bag `target` has effective health.
  static bool CanAttack(int target);
  // An enemy's hit on bag `target`; false when it cannot be attacked.
  static bool MakeDamage(int target);
  // The sum of the effective health of all bags (6 when both are full).
  static int GetCount();
  static bool CanRestore();
  static int GetDeathFertilizerCount() { return _deathFertilizerCount; }
  // The level start: no hits counted, no bag damaged yet.
  static void Init();
  // Loses the battle when no bag has health and none is being healed.
  static void CheckForGameOver();
  // First aid: one point on each bag (two on a bag whose partner is full), animated; answers
  // the effective health gained.
  static int RestoreHealth();
  // Both bags back to full; answers the effective health gained.
  static int RestoreAllHealth();
  // The bag at `index` of `all`, or none.
  static Fertilizer* At(int index);

  // The bag template the fighter line places: a picture and the heal icon.
  static engine::Template MakeTemplate();

 private:
  void PlayEffect(int index);
};
