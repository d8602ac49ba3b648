/*
 * Keeps each bag's state in two numbers: _health, the points it has now, and _restoreTo, the level
 * a heal is bringing it to. Attack checks and totals use the larger of the two, while the picture
 * follows _health alone. Healing raises the target and starts a one-second timer; Tick lands the
 * point when the timer runs out and starts the next until the target is reached. Damage lowers
 * both numbers and may end the battle. The static methods reach the bags through the shared list.
 */
#include "forces/fertilizer.h"

#include <algorithm>
#include <array>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_effect.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace {

// The level that starts with weakened bags until it is first won.
constexpr int kWeakBagsLevel = 16;
// Seconds an effect copy stays under the bag.
constexpr float kEffectSeconds = 1;

bool Listed(int id) {
  const auto& list = CONST::FIRS_AID_INACTIVE_LEVEL_NUMBERS;
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// --- Template.

engine::Template Fertilizer::MakeTemplate() {
  return {"Fertilizer", [](engine::Object& root) {
            auto& picture = root.AddComponent<engine::SpriteRenderer>();
            picture.material.texture = "fertilizer";
            engine::Object& icon = root.world().CreateObject("bonus", &root);
            icon.AddComponent<engine::SpriteRenderer>().material.texture = "fertilizer_bonus";
            auto& bag = root.AddComponent<Fertilizer>();
            bag.bonus = &icon;
            bag.look = &picture;
          }};
}

// --- Hooks.

void Fertilizer::OnCreate() {
  // Dead handles are swept out before the new bag is added, so leftovers do not push it to a
  // higher index than the one enemies use.
  std::erase_if(all, [](const engine::Ref<Fertilizer>& ref) { return !ref; });
  all.emplace_back(this);
  engine::Vec3 scale = transform().localScale() * CONST::CHARACTER_SIZE_MULTIPLIER;
  scale.x *= 0.625f;
  transform().SetLocalScale(scale);
  const int id = GameLogic::levelLocationNumber();
  if (id == -31 || (id == kWeakBagsLevel && Kelto_Progress::GetLevelPoints(id) <= 0)) {
    // Both fields are set because GetHealth takes the larger: a target left at 3 would still
    // report a full bag.
    _health = _restoreTo = CONST::INTRO_FERTILIZER_COUNT;
  }
  // Checked last, so a listed level starts with empty bags even if the case above applied.
  if (Listed(id)) _health = _restoreTo = 0;
}

void Fertilizer::OnFirstFrame() {
  if (engine::SpriteRenderer* picture = look.get())
    picture->material.textureScale = {kPictureWidth, 0.5f};
  if (engine::Object* icon = bonus.get()) icon->SetActive(false);
  ShowHealth();
}

void Fertilizer::OnRemove() {
  std::erase_if(all, [this](const engine::Ref<Fertilizer>& ref) {
    return ref.get_unchecked() == this || !ref;
  });
}

void Fertilizer::Tick() {
  // The heal runs on frame time and does not stop for the pause.
  if (_time <= 0) return;
  if (engine::Object* icon = bonus.get()) {
    // The height above the bag shrinks slowly at first and faster near the end: with _time at 1
    // the icon is 8 cells up, at 0.5 it is 6 cells up (1 - 0.25 = 0.75), and at 0 it is on the
    // bag.
    const float fall = 1 - (1 - _time) * (1 - _time);
    icon->transform().SetPosition(transform().position() +
                                  transform().up() * (fall * 8 * CONST::CELL_SIZE.y));
  }
  _time -= time().deltaTime;
  if (_time > 0) return;
  if (_health <= 2) _health += 1;
  if (engine::Object* icon = bonus.get()) icon->SetActive(false);
  ShowHealth();
  PlayEffect(0);
  // With health 1 and target 3, the first point makes 2 and starts another second; the next makes
  // 3 and ends the heal.
  if (_health < _restoreTo)
    _RestoreHealth();
  else
    _restoreTo = 0;
}

// --- One bag.

int Fertilizer::GetHealth() const {
  // A bag showing 1 with a target of 3 counts as 3, and an empty bag with a target above 0 can
  // still be attacked.
  return std::max(_restoreTo, _health);
}

void Fertilizer::ShowHealth() {
  engine::SpriteRenderer* picture = look.get();
  if (!picture) return;
  picture->SetEnabled(_health > 0);
  // Health 1, 2 and 3 pick the offsets 0, 0.3125 and 0.625.
  if (_health > 0)
    picture->material.textureOffset = {static_cast<float>(std::min(_health, 3) - 1) * kPictureWidth,
                                       0.5f};
}

void Fertilizer::ApplyDamage(int value) {
  Kelto_Progress::wasFertilizerDamage = true;
  // Lowered before the early return, so a hit also counts against an empty bag that is being
  // healed: target 2 becomes 1, with no points lost and no effect played.
  _restoreTo -= value;
  if (_health <= 0) return;
  _deathFertilizerCount += 1;
  _health -= value;
  GameLogic::AddPoints(-CONST::FERTILIZER_POINTS * value, "DAMAGE FERTILIZER");
  PlayEffect(1);
  if (_health <= 0) CheckForGameOver();
  ShowHealth();
  // Tested on the total after the hit: 3 left does nothing, 2 or 0 triggers it.
  if (GameLogic::IsIntro() && GetCount() % 2 == 0) GameLogic::Annihilation();
}

void Fertilizer::_RestoreHealth() {
  if (_time > 0 || _health > 2) return;
  _time = 1;
  if (engine::Object* icon = bonus.get()) icon->SetActive(true);
}

void Fertilizer::PlayEffect(int index) {
  engine::Object* effect = Prefabs::fertelizerEffectAt(index);
  if (!effect) return;
  // The effect slots hold scene objects, so each play is a fresh marker of that effect under
  // the bag, cleared after a second.
  engine::Object& copy = world().CreateObject(effect->name(), &object());
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.AddComponent<EnemyEffect>().Play();
  // The delayed call keeps a handle rather than a reference, because the copy may be gone before
  // the second is over.
  Invoke(kEffectSeconds, [ref = engine::Ref<engine::Object>(&copy)] {
    if (engine::Object* o = ref.get()) o->world().Destroy(*o);
  });
}

// --- Both bags.

Fertilizer* Fertilizer::At(int index) {
  if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
  return all[index].get();
}

bool Fertilizer::CanAttack(int target) {
  if (GameLogic::isEnd()) return false;
  const Fertilizer* bag = At(target);
  return bag && bag->GetHealth() > 0;
}

bool Fertilizer::MakeDamage(int target) {
  if (!CanAttack(target)) return false;
  // CanAttack has just shown that the bag exists, so the pointer is used unchecked.
  At(target)->ApplyDamage(1);
  return true;
}

int Fertilizer::GetCount() {
  int sum = 0;
  for (const auto& ref : all)
    if (const Fertilizer* bag = ref.get()) sum += bag->GetHealth();
  return sum;
}

bool Fertilizer::CanRestore() {
  for (int i = 0; i < 2; ++i) {
    const Fertilizer* bag = At(i);
    if (bag && bag->_health <= 2 && bag->_time <= 0) return true;
  }
  return false;
}

void Fertilizer::Init() {
  _deathFertilizerCount = 0;
  Kelto_Progress::wasFertilizerDamage = false;
}

void Fertilizer::CheckForGameOver() {
  for (const auto& ref : all) {
    const Fertilizer* bag = ref.get();
    // A point in flight keeps the battle going even if hits have brought the target down to 0,
    // since Tick will still land it.
    if (bag && (bag->GetHealth() > 0 || bag->_time > 0)) return;
  }
  GameLogic::GameOver(false);
}

int Fertilizer::RestoreHealth() {
  if (GetCount() <= 5) Kelto_Progress::IncParam(ACHIEVEMENT::HEALTH);
  auto effective = [](int i) {
    const Fertilizer* bag = At(i);
    return bag ? bag->GetHealth() : 0;
  };
  // Measured before the targets rise; the answer is the gain promised, not points already landed.
  const int before = effective(0) + effective(1);
  for (int i = 0; i < 2; ++i) {
    Fertilizer* bag = At(i);
    if (!bag) continue;
    bag->_RestoreHealth();
    const Fertilizer* other = At(1 - i);
    const int k = other && other->_health >= 3 ? 2 : 1;
    // With health 3 and 1, the second bag gets k = 2 and target 3, a gain of 2; with 1 and 1, each
    // gets target 2. The outer max keeps a higher target from an earlier heal.
    bag->_restoreTo = std::max(bag->_restoreTo, std::min(bag->_health + k, 3));
  }
  return effective(0) + effective(1) - before;
}

int Fertilizer::RestoreAllHealth() {
  if (GetCount() <= 5) Kelto_Progress::IncParam(ACHIEVEMENT::HEALTH);
  const int before = GetCount();
  for (int i = 0; i < 2; ++i) {
    Fertilizer* bag = At(i);
    if (!bag) continue;
    bag->_RestoreHealth();
    // A full bag starts no timer above, and a target of 3 leaves its effective health unchanged.
    bag->_restoreTo = 3;
  }
  return GetCount() - before;
}
