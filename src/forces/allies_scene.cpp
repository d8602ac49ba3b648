/*
 * Builds the allies' and projectiles' templates in code and hands them to the battle scene. Each
 * template is a name with a function that fills an empty root object with its picture or figure,
 * sounds and behaviour; that function runs when the template is instantiated, not here. Install
 * finds the registry, the fighter line and the spawner in the world and fills only the slots that
 * are still empty, so templates set earlier win and a second run replaces nothing.
 */
#include "forces/allies_scene.h"

#include <memory>

#include "art/figure_renderer.h"
#include "battle/enemies.h"
#include "battle/prefabs.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/drops_scene.h"
#include "forces/effect_burst.h"
#include "forces/fly_ammo.h"
#include "forces/frog.h"
#include "forces/good_pilot_base.h"
#include "forces/good_pilot_click.h"
#include "forces/pilot_ammo_base.h"
#include "forces/plant_control.h"
#include "forces/rock_ammo.h"
#include "forces/scene_parts.h"

namespace allies_scene {
namespace {

// The projectile kinds of the stones and bombs (the fighters' shots are 0 to 5). A gorilla
// brought down off its liana by a rockfall stone counts CUT_LIANE by this id.
constexpr int kRockAmmoId = 55;
constexpr int kBombAmmoId = 7;

using scene_parts::Picture;
using scene_parts::Sound;

// Shared by both allied planes: `Kind` is the plane's component and needs the fields `anim` and
// `ammo`. The figure's name and the bomb's template are held by value, because the function runs
// long after the arguments are gone.
template <class Kind>
engine::Template PlaneOf(const std::string& name, std::string figure, engine::Template bomb) {
  return {name, [figure = std::move(figure), bomb](engine::Object& root) {
            auto& player = root.AddComponent<engine::Animation>();
            player.SetFigure(engine::FigureLibrary::Get(figure));
            auto& drawing = root.AddComponent<FigureRenderer>();
            // The same figure name goes to the animation and the drawing, so the clips move the
            // parts that are drawn.
            drawing.figureName = figure;
            Sound(root, "plane_pass", 1.2f, true);
            auto& plane = root.AddComponent<Kind>();
            plane.anim = &player;
            plane.ammo = bomb;
            // The tap target is a child, so it flies along with the plane, and it passes taps on
            // through `owner`.
            engine::Object& tap = root.world().CreateObject("Click", &root);
            tap.AddComponent<GoodPilotClick>().owner = &plane;
          }};
}

}  // namespace

engine::Template RockTemplate() {
  return {"RockAmmo", [](engine::Object& root) {
            Picture(root, "quake_stone", {0.5f, 0.5f});
            root.AddComponent<RockAmmo>().ammoId = kRockAmmoId;
          }};
}

engine::Template BombTemplate(int kind) {
  // Static, so the function below can read them whenever it runs while capturing only `k`.
  static const char* const kNames[] = {"PilotAmmo", "RedBaronAmmo", "AirstrikeAmmo"};
  static const char* const kPictures[] = {"pilot_bomb", "baron_bomb", "airstrike_bomb"};
  // An unknown kind falls back to the pilot's bomb.
  const int k = kind < 0 || kind > 2 ? 0 : kind;
  return {
      kNames[k], [k](engine::Object& root) {
        Picture(root, kPictures[k], k == 1 ? engine::Vec2{0.6f, 1.0f} : engine::Vec2{0.5f, 0.85f});
        Sound(root, "bomb_whistle", 0.7f, true);
        // Kind 1 gets its own component. Kinds 0 and 2 share PilotAmmo and differ only in name and
        // picture, so a change to PilotAmmo alters the airstrike too.
        BaseAmmo* bomb = nullptr;
        if (k == 1)
          bomb = &root.AddComponent<RedBaronAmmo>();
        else
          bomb = &root.AddComponent<PilotAmmo>();
        bomb->ammoId = kBombAmmoId;
      }};
}

engine::Template PlaneTemplate(int slot, const Figures& figures) {
  // Each plane carries the bomb of its own kind; every slot other than 1 gives the pilot.
  if (slot == 1) return PlaneOf<RedBaronGood>("RedBaronGood", figures.baron, BombTemplate(1));
  return PlaneOf<PilotGood>("PilotGood", figures.pilot, BombTemplate(0));
}

engine::Template FrogTemplate(const Figures& figures) {
  // Only the frog's figure name is copied into the template, not the whole set.
  return {"Frog", [figure = figures.frog](engine::Object& root) {
            engine::World& world = root.world();
            auto& player = root.AddComponent<engine::Animation>();
            player.SetFigure(engine::FigureLibrary::Get(figure));
            auto& drawing = root.AddComponent<FigureRenderer>();
            drawing.figureName = figure;
            engine::Object& tongue = world.CreateObject("Tongue", &root);
            Picture(tongue, "frog_tongue", {1.0f, 0.14f});
            // Scaled to nothing, the tongue stays unseen until its scale is changed.
            tongue.transform().SetLocalScale({0, 0, 0});
            auto& frog = root.AddComponent<Frog>();
            // These pointers lead to a component of the same root and to its child, so the frog
            // must not use them once the root is gone.
            frog.anim = &player;
            frog.mouth = drawing.Bone("mouth", true);
            frog.tongue = &tongue;
            frog.bonusPrefab = drops_scene::BonusTemplate();
            frog.jumpSound = engine::ClipLibrary::Sound("frog_jump", 0.3f);
            frog.attackSound = engine::ClipLibrary::Sound("frog_attack", 0.35f);
            frog.chewSound = engine::ClipLibrary::Sound("frog_chew", 0.5f);
            frog.splitSound = engine::ClipLibrary::Sound("frog_spit", 0.3f);
          }};
}

engine::Template FlyAmmoTemplate() {
  return {"FlyAmmo", [](engine::Object& root) {
            Picture(root, "fly_bomb", {0.5f, 0.36f});
            // The hit effect is a template inside a template: its function runs for the burst's
            // own object, separate from the bomb, so picture and sound do not depend on the bomb's
            // object.
            root.AddComponent<FlyAmmo>().effect = {"FlyAmmoHit", [](engine::Object& burst) {
                                                     Picture(burst, "boom_small", {0.8f, 0.8f});
                                                     Sound(burst, "blast", 0.85f, true);
                                                     burst.AddComponent<EffectBurst>();
                                                   }};
          }};
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  // Only ever grows the list, so planes already in it are kept.
  if (prefabs._goodPilotBase.size() < 2) prefabs._goodPilotBase.resize(2);
  for (int slot = 0; slot < 2; ++slot)
    if (!prefabs._goodPilotBase[static_cast<size_t>(slot)])
      prefabs._goodPilotBase[static_cast<size_t>(slot)] = PlaneTemplate(slot, figures);
  // Unlike the planes, the marker is a real object in the world rather than a template. The check
  // keeps repeated calls from creating a second one.
  if (!prefabs._slow) {
    engine::Object& slow = prefabs.world().CreateObject("Slow");
    Picture(slow, "slow_sheet", {0.6f, 0.6f});
    // Hidden at once, so that the marker itself does not show in the scene.
    slow.SetActive(false);
    prefabs._slow = &slow;
  }
}

void Install(engine::World& world, const Figures& figures) {
  // Each of the three receivers is optional: one that the world lacks is skipped and the others
  // are still filled.
  if (Prefabs* prefabs = world.FindFirst<Prefabs>(true)) FillPrefabs(*prefabs, figures);
  if (PlantControl* line = world.FindFirst<PlantControl>(true)) {
    if (!line->rockAmmo) line->rockAmmo = RockTemplate();
    // Kind 2 is the airstrike's bomb; the planes' bombs travel inside their own templates.
    if (!line->bombAmmo) line->bombAmmo = BombTemplate(2);
  }
  if (Enemies* spawner = world.FindFirst<Enemies>(true)) {
    if (!spawner->frogPrefab) spawner->frogPrefab = FrogTemplate(figures);
    if (!spawner->flyAmmoPrefab) spawner->flyAmmoPrefab = FlyAmmoTemplate();
    if (!spawner->sounds[7]) spawner->sounds[7] = engine::ClipLibrary::Sound("untouchable", 0.9f);
  }
}

}  // namespace allies_scene
