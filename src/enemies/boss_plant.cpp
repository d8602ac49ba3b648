/*
 * Puts the prisoner into the cage on the first frame, turns lost health into picture steps and
 * spark bursts, and lets the prisoner out when health runs out. The battle's boss kind picks a row
 * of one table, and that row is read twice: `OnFirstFrame` takes the caged pose from it, `Release`
 * the freed one. In between, `_plant` holds the made figure, while `ApplyDamage` walks two
 * separate threshold lists with the counters `_dmg` and `_dmgEffect`.
 */
#include "enemies/boss_plant.h"

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/plant_type.h"
#include "battle/prefabs.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/base_plant.h"
#include "forces/effect_burst.h"
#include "screens/camera_debug.h"
#include "screens/comics_text.h"

namespace {

using P = BossPlant::Prisoner;

// The eggplant and the frog sit lower than the fighters, and the eggplant keeps its size.
// A fighter on its stool: turned to the player's line at half size; freed, it grows.
constexpr P Fighter(BOSS_TYPE boss, engine::Vec3 position) {
  // The negative x scale mirrors the figure. `moves` is false, so the empty release position is
  // never applied and a freed fighter grows from 0.5 to 0.8 on the spot.
  return {boss, false, position, {-0.5f, 0.5f, 1}, {-0.8f, 0.8f, 1}, false, {}, true};
}

// An empty release field must keep its flag false, because `Release` copies whatever the flag
// allows: the eggplant has no release scale and so `rescales` is false. The frog's x scale changes
// sign at release, which turns it round.
const std::array<P, 8> kPrisoners{{
    Fighter(BOSS_TYPE::TOMATO, {-0.01f, 0.45f, 0}),
    Fighter(BOSS_TYPE::CORN, {0.05f, 0.45f, 0}),
    {BOSS_TYPE::EGGPLANT,
     false,
     {0, 0.2f, 0.28f},
     {0.8f, 0.8f, 1},
     {},
     true,
     {0.17f, 0, 0.3f},
     false},
    Fighter(BOSS_TYPE::PUMPKIN, {-0.01f, 0.45f, 0}),
    Fighter(BOSS_TYPE::CUCUMBER, {0.12f, 0.52f, 0}),
    Fighter(BOSS_TYPE::PEPPER, {-0.01f, 0.45f, 0}),
    Fighter(BOSS_TYPE::PEAS, {-0.01f, 0.45f, 0}),
    {BOSS_TYPE::FROGGY,
     true,
     {-0.01f, 0.2f, 0.3f},
     {0.75f, 0.75f, 1},
     {-0.8f, 0.8f, 1},
     true,
     {-0.01f, 0, 0.3f},
     true},
}};

// Effects stand at the bars' middle and are drawn in front of the whole field.
constexpr engine::Vec3 kBarsMiddle{0, 0.62f, 0};
// Subtracted from world z, since a smaller z is nearer the camera.
constexpr float kTowardCamera = 8.6f;

}  // namespace

// The answer points into the static table, so it stays valid and the caller must not free it.
const BossPlant::Prisoner* BossPlant::PrisonerOf(BOSS_TYPE boss) {
  for (const Prisoner& p : kPrisoners)
    if (p.boss == boss) return &p;
  return nullptr;
}

// The kinds are matched by name because the two enums need not share their numbering.
int BossPlant::PlantSlotOf(BOSS_TYPE boss) {
  switch (boss) {
    case BOSS_TYPE::TOMATO:
      return static_cast<int>(PLANT_TYPE::TOMATO);
    case BOSS_TYPE::CORN:
      return static_cast<int>(PLANT_TYPE::CORN);
    case BOSS_TYPE::EGGPLANT:
      return static_cast<int>(PLANT_TYPE::EGGPLANT);
    case BOSS_TYPE::PUMPKIN:
      return static_cast<int>(PLANT_TYPE::PUMPKIN);
    case BOSS_TYPE::CUCUMBER:
      return static_cast<int>(PLANT_TYPE::CUCUMBER);
    case BOSS_TYPE::PEPPER:
      return static_cast<int>(PLANT_TYPE::PEPPER);
    case BOSS_TYPE::PEAS:
      return static_cast<int>(PLANT_TYPE::PEAS);
    default:
      return -1;
  }
}

// --- Set-up.

void BossPlant::OnFirstFrame() {
  DefaultBoss::OnFirstFrame();
  const BOSS_TYPE kind = GameLogic::bossType();
  if (const Prisoner* p = PrisonerOf(kind)) {
    // The registry may have no template for the kind; the cage then stands empty with `_plant`
    // unset, and `Release` skips the prisoner.
    const engine::Template* prefab =
        p->frog ? Prefabs::frog() : Prefabs::plantPrefab(PlantSlotOf(kind));
    if (prefab && *prefab) {
      engine::Object& made = world().Instantiate(*prefab, &object());
      made.transform().SetLocalPosition(p->position);
      made.transform().SetLocalScale(p->scale);
      if (auto* plant = made.GetComponent<BasePlant>()) {
        if (engine::Object* glow = plant->glow.get()) world().Destroy(*glow);
        _plant = plant;
      } else {
        // The frog has no `BasePlant`, so its clip player is kept instead; `Release` tells the two
        // apart by the component's type.
        _plant = made.GetComponent<engine::Animation>();
      }
    }
  }
  // The tomato's cage cracks almost at once: a hit that leaves 98 of 100 health is already below
  // 0.99.
  if (kind == BOSS_TYPE::TOMATO) _percent = {0.99f, 0.5f, 0};
  SetCageCell(kWhole);
}

void BossPlant::SetCageCell(engine::Vec2 offset) {
  if (engine::SpriteRenderer* picture = cageMat.get()) {
    picture->material.textureOffset = offset;
    picture->material.textureScale = {0.5f, 0.5f};
  }
}

Orvex::Box BossPlant::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.65f * r, p.y}, {p.x + 0.65f * r, p.y + 1.5f * r});
}

// --- Damage.

void BossPlant::ApplyDamage(float value, bool burn) {
  // A cage at zero health takes no more hits, which keeps `Release` from running twice.
  if (_health <= 0) return;
  if (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE) return;
  DefaultBoss::ApplyDamage(value, burn);
  const float share = _healthMax > 0 ? _health / _healthMax : 0;
  bool burst = false;
  // One hit moves the picture one step at most: falling from full to 0.2 passes both 0.66 and 0.3
  // but shows only the cracked cell, and the next hit shows the broken one. The count is tested
  // first so that the index stays inside the list.
  if (_dmg < 3 && share < _percent[_dmg]) {
    ++_dmg;
    SetCageCell(_dmg == 1 ? kCracked : kBroken);
    Burst();
    burst = true;
  }
  // Bursts have their own, denser thresholds, and `burst` stops a hit that passes both lists from
  // bursting twice. From full to 0.6 the picture step bursts and this counter goes to 1 silently;
  // a next hit to 0.55 is below 0.8 and bursts from here.
  if (_dmgEffect < 6 && share < _percentEffect[_dmgEffect]) {
    ++_dmgEffect;
    if (!burst) Burst();
  }
  if (_health <= 0) Release();
}

engine::Object* BossPlant::ShowInFront(const engine::Template& prefab) {
  if (!prefab) return nullptr;
  engine::Object& made = world().Instantiate(prefab, &object());
  made.transform().SetLocalPosition(kBarsMiddle);
  // The place is set in the cage's local space but the push is in world units, so the cage's scale
  // does not change how far forward the effect comes.
  made.transform().SetPosition(made.transform().position() - engine::Vec3(0, 0, 1) * kTowardCamera);
  return &made;
}

void BossPlant::Burst() {
  ShowInFront(effect);
  PlaySound(hitSound);
  CameraDebug::Shake(0.5f);
  const engine::Vec2 at = _collider.center() - engine::Vec2(0.75f * CONST::CELL_SIZE.x, 0);
  ComicsText::Appearance(at, COMICS_TEXT::CLINK, 30);
}

void BossPlant::Release() {
  _freed = true;
  if (engine::Object* bars = cage.get()) bars->SetActive(false);
  if (engine::Object* floor = plinth.get()) floor->SetActive(true);
  const Prisoner* p = PrisonerOf(GameLogic::bossType());
  // The bars and floor are switched before this test, so the cage opens even without a prisoner.
  if (engine::Component* prisoner = _plant.get(); prisoner && p) {
    engine::Transform& t = prisoner->transform();
    if (p->rescales) t.SetLocalScale(p->releaseScale);
    if (p->moves) t.SetLocalPosition(p->releasePosition);
    if (auto* plant = dynamic_cast<BasePlant*>(prisoner))
      plant->Victory();
    else if (auto* frog = dynamic_cast<engine::Animation*>(prisoner))
      frog->Play("victory");
  }
  ShowInFront(breakEffect);
  // `TransformPoint` turns the bars' middle into a world point, matching where `ShowInFront` puts
  // its copy.
  const engine::Vec3 middle =
      transform().TransformPoint(kBarsMiddle) - engine::Vec3(0, 0, 1) * kTowardCamera;
  EffectBurst::Spawn(2, &object(), middle);
  CameraDebug::Shake(0.5f);
}
