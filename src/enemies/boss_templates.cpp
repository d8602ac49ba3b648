/*
 * Builds the boss templates as named functions that assemble an object when the template is
 * instantiated, and puts them into the prefab registry. `FillPrefabs` asks `BossTemplate` for
 * slots 1 and 2. The cage's template carries two more, sparks and shards, which `BossPlant`
 * instantiates later during the fight.
 */
#include "enemies/boss_templates.h"

#include <memory>

#include "art/figure_renderer.h"
#include "battle/prefabs.h"
#include "enemies/boss_plant.h"
#include "enemies/cage_shards.h"
#include "enemies/captain_template.h"
#include "enemies/default_boss.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/effect_burst.h"

namespace boss_templates {

namespace {

// Slots 0 to 5, so the list can be indexed by slot number directly.
constexpr int kBossSlots = 6;

// Sparks of a hard hit on the cage: one flash that lives a second.
engine::Template SparksTemplate() {
  return {"CageSparks", [](engine::Object& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.material.texture = "cage_sparks";
            sprite.size = {0.9f, 0.9f};
            root.AddComponent<EffectBurst>();
          }};
}

// The broken cage's bars: six pieces thrown up and outwards, spinning.
engine::Template ShardsTemplate() {
  return {"CageShards", [](engine::Object& root) {
            auto& burst = root.AddComponent<CageShards>();
            constexpr int kCount = 6;
            for (int i = 0; i < kCount; ++i) {
              engine::Object& piece = root.world().CreateObject("Bar", &root);
              // Even pieces go left and odd ones right. `i / 2` is a whole-number division, so the
              // pieces pair up: x is -0.12 and 0.12 for the first two, then 0.24 and 0.36 to
              // either side.
              const float side = i % 2 == 0 ? -1.0f : 1.0f;
              piece.transform().SetLocalPosition({side * 0.12f * (1 + i / 2), 0, 0});
              piece.transform().SetLocalEulerAngles({0, 0, side * 10.0f * i});
              auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
              sprite.material.texture = "cage_bar";
              sprite.size = {0.14f, 0.7f};
              // Outer pairs fly out faster, at 0.8, 1.3 and 1.8 sideways, while the upward speed
              // runs 2.2, 2.6, 3.0 and repeats, so the two pieces of a pair do not rise alike.
              // Left pieces spin at -420 degrees per second, right ones at 420.
              burst.shards.push_back(
                  {&sprite, {side * (0.8f + 0.5f * (i / 2)), 2.2f + 0.4f * (i % 3)}, side * 420});
            }
          }};
}

engine::Template CageTemplate() {
  return {"BossPlant", [](engine::Object& root) {
            engine::Object& bars = root.world().CreateObject("Cage", &root);
            // Raised by half its height so that the picture's lower edge rests on the boss's
            // origin; the small negative z puts the bars in front of a fighter standing at z 0.
            bars.transform().SetLocalPosition({0, kCageHeight * 0.5f, -0.05f});
            auto& picture = bars.AddComponent<engine::SpriteRenderer>();
            picture.material.name = "cage";
            picture.material.texture = "cage";
            picture.material.textureScale = {0.5f, 0.5f};
            picture.material.textureOffset = BossPlant::kWhole;
            picture.size = {kCageWidth, kCageHeight};
            engine::Object& floor = root.world().CreateObject("Plinth", &root);
            floor.transform().SetLocalPosition(bars.transform().localPosition());
            auto& bare = floor.AddComponent<engine::SpriteRenderer>();
            // Taken over only after the texture and cell scale are set, so the floor needs nothing
            // but its own offset. Same place and size as the bars make the swap at release line
            // up.
            bare.material = picture.material;
            bare.material.textureOffset = BossPlant::kFloor;
            bare.size = picture.size;
            // Hidden until `BossPlant::Release` shows it in exchange for the bars.
            floor.SetActive(false);
            auto& boss = root.AddComponent<BossPlant>();
            // `BossPlant` reaches its parts only through these links; it does not look for them by
            // name.
            boss.cage = &bars;
            boss.plinth = &floor;
            boss.cageMat = &picture;
            boss.effect = SparksTemplate();
            boss.breakEffect = ShardsTemplate();
            boss.hitSound = engine::ClipLibrary::Sound("cage_hit", 0.25f);
            boss.deathSound = engine::ClipLibrary::Sound("cage_break", 0.7f);
          }};
}

}  // namespace

engine::Template BossTemplate(int slot, const Figures& figures) {
  switch (slot) {
    case 1:
      return captain_template::Template(figures.boss);
    case 2:
      return CageTemplate();
    // An empty template, which tests as false; slot 0 ends here too.
    default:
      return {};
  }
}

engine::Template CagedFrogTemplate(const Figures& figures) {
  // The name is copied into the function because it runs later, when `figures`, possibly a
  // temporary default, is gone.
  return {"CagedFrog", [figure = figures.frog](engine::Object& root) {
            auto& player = root.AddComponent<engine::Animation>();
            player.SetFigure(engine::FigureLibrary::Get(figure));
            auto& drawing = root.AddComponent<FigureRenderer>();
            drawing.figureName = figure;
            player.Play("idle");
          }};
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  // Only grows the list, so a longer one keeps its entries.
  if (prefabs._bossPrefabs.size() < kBossSlots) prefabs._bossPrefabs.resize(kBossSlots);
  // Slots 1 and 2 are overwritten on each call, whereas a frog already registered is kept.
  for (int slot = 1; slot <= 2; ++slot) prefabs._bossPrefabs[slot] = BossTemplate(slot, figures);
  if (!prefabs._frog) prefabs._frog = CagedFrogTemplate(figures);
}

}  // namespace boss_templates
