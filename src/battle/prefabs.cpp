/*
 * Hands battle code its templates through the single registry that OnCreate puts in `_this`. The
 * accessors made by the macros read that registry anew on each call and answer null without one.
 * The numbered lookups pass an accessor's list to Slot, which checks the index. For an enemy,
 * EnemySlot first turns the kind into a slot number; HasEnemyTemplate then checks that slot
 * silently, while EnemyTemplate logs a miss.
 */
#include "battle/prefabs.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

Prefabs* Registry() {
  return Prefabs::_this.get();
}

// The text form of a kind for log lines: its name, or its number when it has none.
std::string KindText(ENEMY_TYPE type) {
  const std::string_view name = EnumName(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace

void Prefabs::OnCreate() {
  _this = this;
}

void Prefabs::OnRemove() {
  // If a newer registry has already taken `_this`, removing the old one must not clear it.
  if (_this.get() == this) _this.reset();
}

// The pointer leads into the component itself, so it must not be kept past the registry's life. An
// empty list still answers non-null.
#define MF_PREFABS_LIST(name, field)          \
  const Prefabs::Templates* Prefabs::name() { \
    Prefabs* p = Registry();                  \
    return p ? &p->field : nullptr;           \
  }
// Unlike a list or a value, a field that is left empty answers null too.
#define MF_PREFABS_TEMPLATE(name, field)        \
  const engine::Template* Prefabs::name() {     \
    Prefabs* p = Registry();                    \
    return p && p->field ? &p->field : nullptr; \
  }
#define MF_PREFABS_VALUE(type, name, field) \
  const type* Prefabs::name() {             \
    Prefabs* p = Registry();                \
    return p ? &p->field : nullptr;         \
  }
#define MF_PREFABS_OBJECT(name, field)   \
  engine::Object* Prefabs::name() {      \
    Prefabs* p = Registry();             \
    return p ? p->field.get() : nullptr; \
  }

MF_PREFABS_LIST(plantPrefabs, _plantPrefabs)
MF_PREFABS_TEMPLATE(fertilizerPrefab, _fertilizerPrefab)
MF_PREFABS_LIST(enemyPrefabs, _enemyPrefabs)
MF_PREFABS_LIST(goodPilotBase, _goodPilotBase)
MF_PREFABS_LIST(bossPrefabs, _bossPrefabs)
MF_PREFABS_LIST(aeroPrafab, _aeroPrafab)
MF_PREFABS_VALUE(engine::Material, mat, _mat)
MF_PREFABS_VALUE(std::string, burnShader, _burnShader)
MF_PREFABS_VALUE(std::string, burnTexture, _burnTexture)
MF_PREFABS_VALUE(engine::Material, matLine, _matLine)
MF_PREFABS_LIST(boom, _boom)
MF_PREFABS_OBJECT(freeze, _freeze)
MF_PREFABS_OBJECT(slow, _slow)
MF_PREFABS_VALUE(std::vector<engine::Ref<engine::Object>>, fertelizerEffect, _fertelizerEffect)
MF_PREFABS_OBJECT(burnFX, _burnFX)
MF_PREFABS_TEMPLATE(frog, _frog)
MF_PREFABS_TEMPLATE(comicsTextPrefab, _comicsTextPrefab)
MF_PREFABS_VALUE(engine::Material, bubleMaterial, _bubleMaterial)
MF_PREFABS_VALUE(engine::Material, textMaterial, _textMaterial)
MF_PREFABS_LIST(bubleTexts, _bubleTexts)
MF_PREFABS_TEMPLATE(pointText, _pointText)

#undef MF_PREFABS_LIST
#undef MF_PREFABS_TEMPLATE
#undef MF_PREFABS_VALUE
#undef MF_PREFABS_OBJECT

const engine::Template* Prefabs::Slot(const Templates* list, int index) {
  // Null is tested before size() is read, and a negative index before it could turn into a huge
  // unsigned one; a list of 3 accepts 0 to 2.
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  const engine::Template& t = (*list)[index];
  return t ? &t : nullptr;
}

const engine::Template* Prefabs::plantPrefab(int slot) {
  return Slot(plantPrefabs(), slot);
}
const engine::Template* Prefabs::enemyPrefab(int slot) {
  return Slot(enemyPrefabs(), slot);
}
const engine::Template* Prefabs::goodPilot(int slot) {
  return Slot(goodPilotBase(), slot);
}
const engine::Template* Prefabs::bossPrefab(int slot) {
  return Slot(bossPrefabs(), slot);
}
const engine::Template* Prefabs::aero(int slot) {
  return Slot(aeroPrafab(), slot);
}
const engine::Template* Prefabs::boomPrefab(int slot) {
  return Slot(boom(), slot);
}
const engine::Template* Prefabs::bubleText(int slot) {
  return Slot(bubleTexts(), slot);
}

engine::Object* Prefabs::fertelizerEffectAt(int slot) {
  // The list holds object references rather than templates, so Slot cannot serve it and the bounds
  // are checked here.
  const auto* effects = fertelizerEffect();
  if (!effects || slot < 0 || slot >= static_cast<int>(effects->size())) return nullptr;
  return (*effects)[slot].get();
}

int Prefabs::EnemySlot(ENEMY_TYPE type) {
  switch (type) {
    case ENEMY_TYPE::WAVE:
      return -1;
    // WAVE's own number is free as a slot, since WAVE itself answers -1 above; both bombers use
    // the template there.
    case ENEMY_TYPE::CARROT_BOMBER_COIN:
    case ENEMY_TYPE::CARROT_BOMBER_GADGET:
      return static_cast<int>(ENEMY_TYPE::WAVE);
    case ENEMY_TYPE::BOX_PEPPER:
    case ENEMY_TYPE::BOX_CUCUMBER:
    case ENEMY_TYPE::BOX_TOMATO:
    case ENEMY_TYPE::BOX_SUNFLOWER:
    case ENEMY_TYPE::BOX_PEAS:
    case ENEMY_TYPE::BOX_CORN:
      return static_cast<int>(ENEMY_TYPE::BOX_PEPPER);
    default:
      return static_cast<int>(type);
  }
}

bool Prefabs::HasEnemyTemplate(ENEMY_TYPE type) {
  // Must come before the lookup: the slot of WAVE is -1, which would answer false.
  if (type == ENEMY_TYPE::WAVE) return true;
  // EnemySlot passes unlisted numbers through, so a value without a name could otherwise hit a
  // filled slot.
  if (type == ENEMY_TYPE::UNKNOWN || EnumName(type).empty()) return false;
  return enemyPrefab(EnemySlot(type)) != nullptr;
}

// WAVE gets null and a warning here although HasEnemyTemplate accepts it, because its slot is -1.
const engine::Template* Prefabs::EnemyTemplate(ENEMY_TYPE type) {
  const engine::Template* t = type == ENEMY_TYPE::UNKNOWN || EnumName(type).empty()
                                  ? nullptr
                                  : enemyPrefab(EnemySlot(type));
  if (!t) engine::LogWarning("no template for enemy type " + KindText(type) + ", skipped");
  return t;
}
