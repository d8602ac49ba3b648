// The parts every walker is built from, shared by the plain and the special walker templates: the
// clip player on its figure, the figure drawing, the hidden effect visuals (slowdown, freeze, the
// freeze breaking, poison bubbles) and the walker component itself, wired to all of them with its
// drawing priority and the common death and attack sounds. Each template adds its own parts on top.
#pragma once

#include <string>

#include "art/figure_renderer.h"
#include "enemies/enemy_effect.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

namespace walker_body {

// Builds the parts every enemy drawn from a figure has on `root` (the clip player, the drawing,
// the slowdown, freeze and poison visuals); answers the enemy of kind `Kind`.
template <class Kind>
Kind& Parts(engine::Object& root, const std::string& figure) {
  engine::World& world = root.world();
  auto& player = root.AddComponent<engine::Animation>();
  player.SetFigure(engine::FigureLibrary::Get(figure));
  auto& drawing = root.AddComponent<FigureRenderer>();
  drawing.figureName = figure;

  engine::Object& slow = world.CreateObject("Slowdown", &root);
  slow.AddComponent<engine::SpriteRenderer>().material.texture = "effect_slowdown";
  engine::Object& ice = world.CreateObject("Freeze", &root);
  auto& freeze = ice.AddComponent<EnemyEffect>();
  engine::Object& thaw = world.CreateObject("FreezeDestroy", &root);
  auto& freezeDestroy = thaw.AddComponent<EnemyEffect>();
  engine::Object& bubbles = world.CreateObject("Poison", &root);
  bubbles.AddComponent<EnemyEffect>().Play();

  auto& enemy = root.AddComponent<Kind>();
  enemy.anim = &player;
  enemy.smr = &drawing;
  enemy.slowdownObject = &slow;
  enemy.freezeObject = &freeze;
  enemy.freezeDestroyObject = &freezeDestroy;
  enemy.poisonObject = &bubbles;
  return enemy;
}

// Builds the common walker on `root` drawn from `figure`, with the walkers' own death and bag
// sounds; answers the walker of kind `Kind`.
template <class Kind>
Kind& Add(engine::Object& root, const std::string& figure, int priority) {
  auto& walker = Parts<Kind>(root, figure);
  walker.priority = priority;
  walker.deathSound = engine::ClipLibrary::Sound("enemy_death", 0.58f);
  walker.attackSound = engine::ClipLibrary::Sound("bag_hit", 0.18f);
  return walker;
}

}  // namespace walker_body
