/*
 * Builds the templates of both gorillas and the walking boss, and puts them into the enemy
 * registry. A template holds a builder that runs later on a fresh root object: it adds the enemy's
 * parts, then its sounds, and for a gorilla the piece it hangs from. FillPrefabs goes through
 * Template for each slot, so both ways give the same result.
 */
#include "enemies/gorilla_templates.h"

#include "art/figure_renderer.h"
#include "battle/prefabs.h"
#include "enemies/dyson.h"
#include "enemies/enemy_effect.h"
#include "enemies/gorilla_enemy.h"
#include "enemies/liana.h"
#include "enemies/walker_body.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace gorilla_templates {

namespace {

using engine::ClipLibrary;

// Where the gorilla's hands hold on, and the length of the piece above them (in the figure's
// own units: a cell radius is 0.8 of them, so the liana reaches the pivot of its swing).
constexpr float kGripHeight = 1.25f;
constexpr float kLianaLength = 8.2f;

// The piece hanging above the gorilla's hands, drawn until it flies off.
void AddLiana(GorillaEnemy& gorilla, bool big) {
  engine::Object& root = gorilla.object();
  engine::Object& piece = root.world().CreateObject(big ? "Rope" : "Liana", &root);
  // Placed relative to the gorilla, so it swings and tilts with it until it is let go.
  piece.transform().SetLocalPosition({0, kGripHeight, 0.02f});
  auto& picture = piece.AddComponent<engine::SpriteRenderer>();
  picture.material.texture = big ? "gorilla_rope" : "liana";
  picture.size = {big ? 0.3f : 0.4f, kLianaLength};
  // The pivot lies in the middle of the lower end, so the picture stretches upwards from the
  // hands.
  picture.pivot = {0.5f, 0};
  auto& liana = piece.AddComponent<Liana>();
  liana.isBig = big;
  // Stays off while held; GorillaEnemy::ReleaseLiana switches it on after moving the piece to the
  // gorilla's parent.
  liana.SetEnabled(false);
  // Without this handle the gorilla could not release the piece, nor count as hanging at its
  // death.
  gorilla.liana = &liana;
}

engine::Template GorillaTemplate(const std::string& name, const std::string& figure, bool big) {
  // The name and the flag are captured by value, because the builder outlives this call's
  // arguments.
  return {name, [figure, big](engine::Object& root) {
            auto& gorilla = walker_body::Parts<GorillaEnemy>(root, figure);
            gorilla.deathSound = ClipLibrary::Sound("gorilla_death", 0.6f);
            gorilla.attackSound = ClipLibrary::Sound("bag_hit", 0.25f);
            gorilla.jumpEndSound = ClipLibrary::Sound("gorilla_land", 0.55f);
            gorilla.specSound = ClipLibrary::Sound("gorilla_drum", 0.6f);
            AddLiana(gorilla, big);
          }};
}

engine::Template DysonTemplate(const std::string& figure) {
  return {"Dyson", [figure](engine::Object& root) {
            // The priority puts the boss in front of the other walkers.
            auto& boss = walker_body::Add<Dyson>(root, figure, kDysonPriority);
            boss.deathSound = ClipLibrary::Sound("dyson_fall", 0.9f);
            boss.attackSound = ClipLibrary::Sound("bag_hit", 0.35f);
            boss.sounds[0] = ClipLibrary::Sound("dyson_land", 0.9f);
            boss.sounds[1] = ClipLibrary::Sound("dyson_special", 0.7f);
          }};
}

}  // namespace

engine::Template Template(ENEMY_TYPE kind, const Figures& figures) {
  // The boss is known by its slot number, so it is tested before the switch over the gorilla
  // kinds.
  if (static_cast<int>(kind) == DYSON_TEMPLATE_SLOT) return DysonTemplate(figures.dyson);
  switch (kind) {
    case ENEMY_TYPE::GORILLA:
      return GorillaTemplate("GorillaEnemy", figures.gorilla, false);
    case ENEMY_TYPE::GORILLA_BIG:
      return GorillaTemplate("GorillaBig", figures.gorillaBig, true);
    default:
      return {};
  }
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  for (int slot : {DYSON_TEMPLATE_SLOT, static_cast<int>(ENEMY_TYPE::GORILLA),
                   static_cast<int>(ENEMY_TYPE::GORILLA_BIG)}) {
    // The list only ever grows: for slot 18, a list of 10 becomes 19 long and keeps its first 10
    // entries.
    if (prefabs._enemyPrefabs.size() <= static_cast<size_t>(slot))
      prefabs._enemyPrefabs.resize(static_cast<size_t>(slot) + 1);
    prefabs._enemyPrefabs[static_cast<size_t>(slot)] =
        Template(static_cast<ENEMY_TYPE>(slot), figures);
  }
}

}  // namespace gorilla_templates
