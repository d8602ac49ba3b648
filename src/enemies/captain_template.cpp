/*
 * Assembles the Captain: a clip player and a drawing that share one figure, and the boss component
 * linked to both.
 */
#include "enemies/captain_template.h"

#include "art/figure_renderer.h"
#include "enemies/captain.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"

namespace captain_template {

engine::Template Template(const std::string& figure) {
  // The figure name is captured by value because the function runs after `Template` has returned.
  return {"Captain", [figure](engine::Object& root) {
            auto& player = root.AddComponent<engine::Animation>();
            player.SetFigure(engine::FigureLibrary::Get(figure));
            auto& drawing = root.AddComponent<FigureRenderer>();
            drawing.figureName = figure;
            auto& boss = root.AddComponent<Captain>();
            // `Captain` shifts its damage looks through `smr`, so the drawing must exist before it
            // is linked here.
            boss.anim = &player;
            boss.smr = &drawing;
            boss.talks = true;
            boss.deathSound = engine::ClipLibrary::Sound("boss_fall", 0.9f);
            // The order is fixed: `Captain` picks these sounds by index.
            boss.sounds[0] = engine::ClipLibrary::Sound("captain_cheer", 0.9f);
            boss.sounds[1] = engine::ClipLibrary::Sound("captain_yawn", 1.2f);
            boss.sounds[2] = engine::ClipLibrary::Sound("captain_hurt", 0.45f);
          }};
}

}  // namespace captain_template
