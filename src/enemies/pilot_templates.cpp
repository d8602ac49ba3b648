/*
 * Builds the enemy planes as templates: a name plus a function that fills a root object with
 * animation, drawing, engine sound, two effect children and finally the plane component.
 * `FillPrefabs` walks `kKinds`, asks `Template` for each kind and stores the result in the
 * registry under the kind's enum value. No plane is built at that point; the parts are made when a
 * stored function is run on a root object.
 */
#include "enemies/pilot_templates.h"

#include "art/figure_renderer.h"
#include "battle/prefabs.h"
#include "enemies/enemy_effect.h"
#include "enemies/pilot.h"
#include "enemies/red_baron.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace pilot_templates {

namespace {

template <class Kind>
engine::Template PlaneTemplate(const std::string& name, const std::string& figure) {
  // The figure name is captured by value: the function outlives this call, and the string may
  // belong to a temporary `Figures` made by the default argument.
  return {name, [figure](engine::Object& root) {
            engine::World& world = root.world();
            auto& player = root.AddComponent<engine::Animation>();
            player.SetFigure(engine::FigureLibrary::Get(figure));
            auto& drawing = root.AddComponent<FigureRenderer>();
            drawing.figureName = figure;
            auto& drone = root.AddComponent<engine::AudioSource>();
            drone.clip = engine::ClipLibrary::Sound("plane_pass", 1.2f);
            drone.playOnActivate = true;

            engine::Object& slow = world.CreateObject("Slowdown", &root);
            slow.AddComponent<engine::SpriteRenderer>().material.texture = "effect_slowdown";
            engine::Object& bubbles = world.CreateObject("Poison", &root);
            bubbles.AddComponent<EnemyEffect>().Play();

            // The plane is added last because it is handed the addresses of the components and
            // children made above.
            auto& plane = root.AddComponent<Kind>();
            plane.anim = &player;
            plane.smr = &drawing;
            plane.slowdownObject = &slow;
            plane.poisonObject = &bubbles;
            plane.deathSound = engine::ClipLibrary::Sound("plane_dive", 1.1f);
            plane.dropSound = engine::ClipLibrary::Sound("parachute_drop", 0.42f);
          }};
}

}  // namespace

engine::Template Template(ENEMY_TYPE kind, const Figures& figures) {
  switch (kind) {
    case ENEMY_TYPE::PILOT:
      return PlaneTemplate<Pilot>("Pilot", figures.pilot);
    case ENEMY_TYPE::RED_BARON:
      return PlaneTemplate<RedBaron>("RedBaron", figures.baron);
    default:
      return {};
  }
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  for (ENEMY_TYPE kind : kKinds) {
    const auto slot = static_cast<size_t>(kind);
    // The list is indexed by enum value, so it grows just far enough: for slot 5, a list of 3
    // becomes 6 long, and a longer list keeps its size.
    if (prefabs._enemyPrefabs.size() <= slot) prefabs._enemyPrefabs.resize(slot + 1);
    prefabs._enemyPrefabs[slot] = Template(kind, figures);
  }
}

}  // namespace pilot_templates
