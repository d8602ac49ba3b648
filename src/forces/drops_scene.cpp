/*
 * Prepares a battle scene for air drops. Install first fills the registry, if the scene has one,
 * and then creates the object that carries Bonuses. The templates hold functions that build an
 * object's parts, and they nest: the box's load is handed the bonus template, which in turn holds
 * the template of the pick-up sparkle. Registry slots that are already set keep their value, so
 * filling twice replaces nothing.
 */
#include "forces/drops_scene.h"

#include <string>

#include "battle/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/aerobomb.h"
#include "forces/aerobox.h"
#include "forces/bonus.h"
#include "forces/bonuses.h"
#include "forces/effect_burst.h"
#include "forces/parachute.h"
#include "forces/scene_parts.h"

namespace drops_scene {
namespace {

constexpr int kOpenEffect = 3;
constexpr int kBurstEffect = 4;

using scene_parts::Picture;
using scene_parts::Sound;

// The sparkle of a bonus being taken, with the pick-up sound; it clears itself.
engine::Template TakenEffect() {
  return {"BonusTaken", [](engine::Object& root) {
            Picture(root, "bonus_taken", {0.9f, 0.9f});
            Sound(root, "bonus_pickup", 0.34f, true);
            root.AddComponent<EffectBurst>();
          }};
}

// A registry effect: a hidden scene object whose picture and sound each play copies.
void AddEffect(Prefabs& prefabs, engine::World& world, int slot, const std::string& texture,
               engine::Vec2 size, const std::string& sound, float seconds) {
  auto& effects = prefabs._fertelizerEffect;
  // Grows the list just far enough for the slot: slot 3 in an empty list gives four entries, the
  // first three unset.
  if (effects.size() <= static_cast<size_t>(slot)) effects.resize(static_cast<size_t>(slot) + 1);
  // The check comes before the object is created, so a slot that is already set leaves no spare
  // hidden object in the scene.
  if (effects[static_cast<size_t>(slot)]) return;
  engine::Object& effect = world.CreateObject(texture);
  Picture(effect, texture, size);
  Sound(effect, sound, seconds, false);
  effect.SetActive(false);
  effects[static_cast<size_t>(slot)] = engine::Ref<engine::Object>(&effect);
}

}  // namespace

engine::Template BonusTemplate() {
  return {"Bonus", [](engine::Object& root) {
            auto& sprite = Picture(root, "bonus_sheet", {1, 1});
            sprite.material.textureScale = {0.25f, 0.25f};
            auto& land = Sound(root, "bonus_land", 0.2f, false);
            auto& bonus = root.AddComponent<Bonus>();
            bonus.picture = &sprite;
            bonus.landSound = &land;
            bonus.startSpeed = kBoxBonusStartSpeed;
            bonus.effect = TakenEffect();
          }};
}

engine::Template ParachuteTemplate(int slot) {
  // Slot 1 is the box; any other value builds the bomb.
  const bool box = slot == 1;
  return {box ? "ParachuteBox" : "ParachuteBomb", [box](engine::Object& root) {
            engine::World& world = root.world();
            Sound(root, "parachute_drop", 0.42f, true);
            root.AddComponent<Parachute>();
            engine::Object& canopy = world.CreateObject("Canopy", &root);
            // Canopy and load are both children of the root, so moving the parachute carries the
            // two together. Only the canopy is shifted here.
            canopy.transform().SetLocalPosition({0, 0.62f, 0.01f});
            Picture(canopy, box ? "parachute_box" : "parachute_bomb", {1.0f, 0.95f});
            engine::Object& load = world.CreateObject(box ? "Aerobox" : "Aerobomb", &root);
            if (box) {
              Picture(load, "aerobox", {0.5f, 0.5f});
              load.AddComponent<Aerobox>().bonusPrefab = BonusTemplate();
            } else {
              Picture(load, "aerobomb", {0.42f, 0.6f});
              load.AddComponent<Aerobomb>();
            }
          }};
}

void FillPrefabs(Prefabs& prefabs) {
  // Only a list shorter than two is resized, since resizing a longer one would cut off its later
  // entries.
  if (prefabs._aeroPrafab.size() < 2) prefabs._aeroPrafab.resize(2);
  for (int slot = 0; slot < 2; ++slot)
    if (!prefabs._aeroPrafab[static_cast<size_t>(slot)])
      prefabs._aeroPrafab[static_cast<size_t>(slot)] = ParachuteTemplate(slot);
  engine::World& world = prefabs.world();
  AddEffect(prefabs, world, kOpenEffect, "box_burst", {1.0f, 1.0f}, "box_open", 0.3f);
  AddEffect(prefabs, world, kBurstEffect, "aerobomb_burst", {4.0f, 4.0f}, "aerobomb_blast", 0.95f);
}

void Install(engine::World& world) {
  // An existing Bonuses object marks the scene as done, so a repeated call adds no second one and
  // leaves the registry alone.
  if (world.FindFirst<Bonuses>(true)) return;
  if (Prefabs* prefabs = world.FindFirst<Prefabs>(true)) FillPrefabs(*prefabs);
  world.CreateObject("Bonuses").AddComponent<Bonuses>();
}

}  // namespace drops_scene
