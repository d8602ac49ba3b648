// The battle scene's registry of templates: the fighters, the bags, the enemies and bosses, the
// allies, the drops, the blasts, the effects and the floating texts are all made from the
// templates that the scene puts in these slots. Every battle object reaches them through the
// static accessors, which answer none while no battle scene is loaded.
//
// The slot lookups (`enemyPrefab`, `plantPrefab`, ...) answer none for a slot that is out of
// range or empty as well, so that a caller never indexes past a list: a level whose appearances
// name a kind without a template is refused when it is read (`HasEnemyTemplate` is the check
// the level reader is given), and should one still come, the spawner skips it with a log line
// (`EnemyTemplate`).
#pragma once

#include <string>
#include <vector>

#include "battle/enemy_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/render/material.h"

namespace engine {
class Object;
}

class Prefabs : public engine::Component {
 public:
  using Templates = std::vector<engine::Template>;

  // --- Slots, set by the scene and never assigned by code.
  Templates _plantPrefabs;  // by PLANT_TYPE (1 to 9)
  engine::Template _fertilizerPrefab;
  Templates _enemyPrefabs;   // by enemy slot (see EnemySlot)
  Templates _goodPilotBase;  // 0 the allied pilot, 1 the allied red baron
  Templates _bossPrefabs;    // 1 DEFAULT, 2 the plant boss, 3 ZOMBOPOLEON, 4 KING, 5 DRACULA
  Templates _aeroPrafab;     // 0 the air-dropped bomb, 1 the air-dropped bonus box
  engine::Material _mat;     // the aiming trajectory
  std::string _burnShader;
  std::string _burnTexture;
  engine::Material _matLine;
  Templates _boom;  // blasts by the caller's blast id
  engine::Ref<engine::Object> _freeze;
  engine::Ref<engine::Object> _slow;  // the slowdown marker
  // 0 a bag gains health, 1 loses it, 2 a landing, 3 a box bursting, 4 a small blast,
  // 5 a gravestone or plate breaking, 6 a plate landing.
  std::vector<engine::Ref<engine::Object>> _fertelizerEffect;
  engine::Ref<engine::Object> _burnFX;  // the fire of a burning walker
  engine::Template _frog;               // the frog caged by the FROGGY plant boss
  engine::Template _comicsTextPrefab;
  engine::Material _bubleMaterial;
  engine::Material _textMaterial;
  Templates _bubleTexts;  // speech bubbles by index; 4 is the fighters' reload bubble
  engine::Template _pointText;

  // The registry of the loaded battle scene; none without one.
  static inline engine::Ref<Prefabs> _this;

  void OnCreate() override;
  void OnRemove() override;

  // --- Accessors: the field, or none while no registry is loaded.
  static const Templates* plantPrefabs();
  static const engine::Template* fertilizerPrefab();
  static const Templates* enemyPrefabs();
  static const Templates* goodPilotBase();
  static const Templates* bossPrefabs();
  static const Templates* aeroPrafab();
  static const engine::Material* mat();
  static const std::string* burnShader();
  static const std::string* burnTexture();
  static const engine::Material* matLine();
  static const Templates* boom();
  static engine::Object* freeze();
  static engine::Object* slow();
  static const std::vector<engine::Ref<engine::Object>>* fertelizerEffect();
  static engine::Object* burnFX();
  static const engine::Template* frog();
  static const engine::Template* comicsTextPrefab();
  static const engine::Material* bubleMaterial();
  static const engine::Material* textMaterial();
  static const Templates* bubleTexts();
  static const engine::Template* pointText();

  // --- Slot lookups: none without a registry, for an index out of range and for an empty slot.
  static const engine::Template* plantPrefab(int slot);
  static const engine::Template* enemyPrefab(int slot);
  static const engine::Template* goodPilot(int slot);
  static const engine::Template* bossPrefab(int slot);
  static const engine::Template* aero(int slot);
  static const engine::Template* boomPrefab(int slot);
  static const engine::Template* bubleText(int slot);
  static engine::Object* fertelizerEffectAt(int slot);
  // The template in `list` at `index`; none when out of range or empty.
  static const engine::Template* Slot(const Templates* list, int index);

  // --- Enemy kinds.
  // The enemy slot an appearance of `type` is made from: the carrot bombers (27, 28) share
  // slot 6 and the parachute boxes (21 to 26) slot 21; WAVE brings no enemy (-1); every other
  // kind its own value.
  static int EnemySlot(ENEMY_TYPE type);
  // Whether an appearance of `type` can be made here: WAVE always; a kind without a name
  // (-1 from an unknown name or a comment-only line) or UNKNOWN never; otherwise when its slot
  // holds a template.
  static bool HasEnemyTemplate(ENEMY_TYPE type);
  // The template of an appearance of `type`; none, with a log line, when there is none.
  static const engine::Template* EnemyTemplate(ENEMY_TYPE type);
};
