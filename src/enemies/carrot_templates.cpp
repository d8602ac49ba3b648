/*
 * Builds the templates from which the carrots, their plane and Dracula are made. Each one pairs a
 * name with a function that adds the components to a fresh root object and connects them, and that
 * function runs when an object is made, not when the template is built. Template picks the builder
 * for an enemy slot, and FillPrefabs stores the results in the lists of Prefabs. The walkers share
 * AddCarrot, and the bomb and the box then change what it has set.
 */
#include "enemies/carrot_templates.h"

#include "art/figure_renderer.h"
#include "battle/prefabs.h"
#include "enemies/carrot.h"
#include "enemies/carrot_bomb_new.h"
#include "enemies/carrot_bomber.h"
#include "enemies/carrot_box.h"
#include "enemies/dracula.h"
#include "enemies/enemy_effect.h"
#include "enemies/walker_body.h"
#include "engine/anim/animation.h"
#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/effect_burst.h"

namespace carrot_templates {

namespace {

using engine::ClipLibrary;

constexpr int kBoxSlot = CarrotBomber::kBoxSlot;
// The bomber is stored under the WAVE slot, which kSlots in the header lists too; the two must
// name the same slot.
constexpr int kBomberSlot = static_cast<int>(ENEMY_TYPE::WAVE);

// The carrots' own sounds: a squeak when hit down, a cheer when saved.
template <class Kind>
Kind& AddCarrot(engine::Object& root, const std::string& figure, bool facesRight) {
  auto& walker = walker_body::Add<Kind>(root, figure, kCarrotPriority);
  walker.deathSound = ClipLibrary::Sound("carrot_squeak", 0.35f);
  walker.attackSound = ClipLibrary::Sound("carrot_saved", 0.5f);
  // The figures face left as they are drawn, so a walker of the reverse route is mirrored.
  if (facesRight) walker.smr->flipX = true;
  return walker;
}

engine::Template CarrotTemplate(const Figures& f) {
  // The figure name is copied into the function. The Figures object may be a temporary made from
  // the default argument, and a reference to it would be dead by the time an object is built.
  return {"Carrot",
          [figure = f.carrot](engine::Object& root) { AddCarrot<Carrot>(root, figure, false); }};
}

engine::Template CarrotBombTemplate(const Figures& f) {
  return {"CarrotBombNew", [figure = f.carrotBomb](engine::Object& root) {
            auto& bomb = AddCarrot<CarrotBombNew>(root, figure, true);
            // Replaces the cheer that AddCarrot has just set, so it has to come after that call.
            bomb.attackSound = ClipLibrary::Sound("wick_hiss", 0.5f);
          }};
}

engine::Template CarrotBoxTemplate(const Figures& f) {
  return {"CarrotBox", [f](engine::Object& root) {
            auto& porter = AddCarrot<CarrotBox>(root, f.carrotPorter, true);
            porter.attackSound = ClipLibrary::Sound("box_open", 0.4f);
            // The box rides on the bone of the porter's "box" part.
            engine::Object& bone = root.world().CreateObject("box", &root);
            auto& drawing = bone.AddComponent<FigureRenderer>();
            drawing.figureName = f.carrotBox;
            drawing.flipX = true;
            // Hidden for the walk out; CarrotBox::StartAttack enables it at the turn.
            drawing.SetEnabled(false);
            porter.box = &drawing;
            // Marker k takes the texture numbered k + 1 and stands for that gadget level: for
            // level 2, StartAttack shows glows[1], which has the texture "carrot_glow2".
            for (int k = 0; k < 3; ++k) {
              engine::Object& glow =
                  root.world().CreateObject("Glow" + std::to_string(k + 1), &bone);
              glow.transform().SetLocalPosition({0, 0.5f, -0.02f});
              auto& sprite = glow.AddComponent<engine::SpriteRenderer>();
              sprite.material.texture = "carrot_glow" + std::to_string(k + 1);
              sprite.size = {0.5f, 0.2f};
              glow.SetActive(false);
              porter.glows[static_cast<size_t>(k)] = &glow;
            }
          }};
}

engine::Template CarrotBomberTemplate(const Figures& f) {
  return {"CarrotBomber", [figure = f.carrotBomber](engine::Object& root) {
            auto& plane = walker_body::Parts<CarrotBomber>(root, figure);
            plane.deathSound = ClipLibrary::Sound("bomber_crash", 0.6f);
            plane.attackSound = ClipLibrary::Sound("parachute_drop", 0.4f);
          }};
}

// The bats Dracula vanishes into: one picture that lives a second.
engine::Template DraculaBurstTemplate() {
  return {"DraculaBurst", [](engine::Object& root) {
            auto& sprite = root.AddComponent<engine::SpriteRenderer>();
            sprite.material.texture = "dracula_burst";
            sprite.size = {2.2f, 2.2f};
            root.transform().SetLocalPosition({0, 0.9f, -0.1f});
            root.AddComponent<EffectBurst>();
          }};
}

}  // namespace

// A slot without a case gets an empty template. A slot added to kSlots therefore needs a case here
// as well, or FillPrefabs would store an empty template for it.
engine::Template Template(int slot, const Figures& figures) {
  switch (slot) {
    case static_cast<int>(ENEMY_TYPE::CARROT):
      return CarrotTemplate(figures);
    case static_cast<int>(ENEMY_TYPE::CARROT_BOMB):
      return CarrotBombTemplate(figures);
    case kBoxSlot:
      return CarrotBoxTemplate(figures);
    case kBomberSlot:
      return CarrotBomberTemplate(figures);
    default:
      return {};
  }
}

engine::Template DraculaTemplate(const Figures& f) {
  return {"Dracula", [figure = f.dracula](engine::Object& root) {
            auto& player = root.AddComponent<engine::Animation>();
            // The player and the drawing are given the same figure name, so the clips that are
            // played belong to the picture that is drawn.
            player.SetFigure(engine::FigureLibrary::Get(figure));
            auto& drawing = root.AddComponent<FigureRenderer>();
            drawing.figureName = figure;
            auto& boss = root.AddComponent<Dracula>();
            // The boss works through these two components of its own root object, so both are
            // added before it is connected to them.
            boss.anim = &player;
            boss.smr = &drawing;
            boss.talks = false;
            boss.sounds[0] = ClipLibrary::Sound("dracula_laugh", 0.8f);
            boss.sounds[1] = ClipLibrary::Sound("dracula_hiss", 0.6f);
            boss.sounds[2] = ClipLibrary::Sound("dracula_cry", 0.7f);
            boss.sounds[3] = ClipLibrary::Sound("dracula_bats", 0.8f);
            boss.deathSound = ClipLibrary::Sound("boss_fall", 0.9f);
            boss.fx = DraculaBurstTemplate();
          }};
}

void FillPrefabs(Prefabs& prefabs, const Figures& figures) {
  for (int slot : kSlots) {
    // The list grows only when it is too short, and entries in other slots stay as they are.
    // Starting from an empty list, slot 5 makes it 6 long and slot 16 makes it 17, after which
    // slots 9 and 6 fit without growing it.
    if (prefabs._enemyPrefabs.size() <= static_cast<size_t>(slot))
      prefabs._enemyPrefabs.resize(static_cast<size_t>(slot) + 1);
    prefabs._enemyPrefabs[static_cast<size_t>(slot)] = Template(slot, figures);
  }
  if (prefabs._bossPrefabs.size() <= static_cast<size_t>(kDraculaSlot))
    prefabs._bossPrefabs.resize(static_cast<size_t>(kDraculaSlot) + 1);
  // An entry already in this slot is replaced, so templates set here earlier do not survive the
  // call.
  prefabs._bossPrefabs[kDraculaSlot] = DraculaTemplate(figures);
}

}  // namespace carrot_templates
