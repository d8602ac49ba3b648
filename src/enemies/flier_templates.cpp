/*
 * Builds the templates of the flying enemies: crates and birds. Template picks the recipe by kind,
 * and the recipe's builder later fills a root object with the figure's parts, sounds and, for one
 * bird, a tap target.
 */
#include "enemies/flier_templates.h"

#include "art/figure_renderer.h"
#include "enemies/aero_enemy.h"
#include "enemies/elusive.h"
#include "enemies/enemy_effect.h"
#include "enemies/intelligent.h"
#include "enemies/sturdly_fellow_click.h"
#include "enemies/sturdy_fellow.h"
#include "enemies/walker_body.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace flier_templates {

namespace {

using engine::ClipLibrary;

// The figures are copied into the builder, since the reference passed in may be gone by the time
// it runs.
engine::Template BoxTemplate(const Figures& f) {
  return {"AeroEnemy", [f](engine::Object& root) {
            auto& box = walker_body::Parts<AeroEnemy>(root, f.aeroEnemy);
            box.deathSound = ClipLibrary::Sound("crate_crack", 0.29f);
            // Without a drawing the crate bone stays unset, and without a clip player the idle
            // clip is not started; the rest of the box is still built.
            if (FigureRenderer* drawing = box.smr.get()) box.box = drawing->Bone("crate", true);
            if (engine::Animation* player = box.anim.get()) player->Play("idle");
          }};
}

template <class Kind>
engine::Template BirdTemplate(const std::string& name, const std::string& figure, bool tapTarget) {
  return {name, [figure, tapTarget](engine::Object& root) {
            auto& bird = walker_body::Parts<Kind>(root, figure);
            bird.deathSound = ClipLibrary::Sound("bird_death", 0.39f);
            bird.attackSound = ClipLibrary::Sound("bird_dive", 0.39f);
            bird.specSound = ClipLibrary::Sound("bird_flap", 0.46f);
            if (!tapTarget) return;
            // The tap target is a child of the bird's root and holds a link back to the bird.
            engine::Object& target = root.world().CreateObject("Click", &root);
            target.AddComponent<SturdlyFellowClick>().bird = &bird;
          }};
}

}  // namespace

engine::Template Template(ENEMY_TYPE kind, const Figures& figures) {
  switch (kind) {
    // The six box kinds share one recipe, and the kind is not passed on, so their templates do not
    // differ in what they carry.
    case ENEMY_TYPE::BOX_PEPPER:
    case ENEMY_TYPE::BOX_CUCUMBER:
    case ENEMY_TYPE::BOX_TOMATO:
    case ENEMY_TYPE::BOX_SUNFLOWER:
    case ENEMY_TYPE::BOX_PEAS:
    case ENEMY_TYPE::BOX_CORN:
      return BoxTemplate(figures);
    case ENEMY_TYPE::INTELLIGENT:
      return BirdTemplate<Intelligent>("Intelligent", figures.intelligent, false);
    case ENEMY_TYPE::ELUSIVE:
      return BirdTemplate<Elusive>("Elusive", figures.elusive, false);
    case ENEMY_TYPE::STURDY_FELLOW:
      return BirdTemplate<SturdyFellow>("SturdyFellow", figures.sturdyFellow, true);
    default:
      // A kind that is not a flier gets an empty template.
      return {};
  }
}

}  // namespace flier_templates
