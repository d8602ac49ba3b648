// The player's forces in the battle scene: the templates of the fighters, their shots and the
// blasts, put into the template registry's slots, and the scene objects of the fighter line
// (the line on the field's touch area, its selection arrow, its no-aim cursor and the boss
// quake's stones).
//
// A fighter template is the kind's component on an object drawn from the kind's figure
// (`data/figures/NAME.json`), whose clips carry the phase names ("idle", "at_start", ...) and
// lengths; the figure's "head", "mouth", "upgrade1" and "upgrade2" parts are the bones the
// fighter turns, shoots from and hides. The figure names can be replaced (tests use their own
// small figures).
#pragma once

#include <array>
#include <string>

#include "battle/plant_type.h"
#include "engine/core/template.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

class Prefabs;

namespace forces_scene {

// The figures of the fighters and of their shots, by kind.
struct Figures {
  std::string sunflower = "sunflower";
  std::string peas = "peas";
  std::string cucumber = "cucumber";
  std::string corn = "corn";
  std::string eggplant = "eggplant";
  std::string tomato = "tomato";
  std::string pepper = "pepper";
  std::string pumpkin = "pumpkin";
  std::string sunflowerShot = "shot_sunflower";
  std::string peasShot = "shot_peas";
  std::string cucumberShot = "shot_cucumber";
  std::string cornShot = "shot_corn";
  std::string tomatoShot = "shot_tomato";
  std::string pepperShot = "shot_pepper";
};

// The fighter of `kind` drawn from `figure`, with the given shot; empty for a kind this
// file does not build.
engine::Template PlantTemplate(PLANT_TYPE kind, const Figures& figures = {});
// The shot of a fighter kind; empty for a kind without one here.
engine::Template ShotTemplate(PLANT_TYPE kind, const Figures& figures = {});
// Blast picture `id`: a quad that plays the blast sheet.
engine::Template BoomTemplate(int id);
// The pepper's fire patch: the flame mesh with the flame sheet.
engine::Template FireTemplate();
// How many blast pictures the registry gets (ids 0 to 3: shots, bombs, rockets, the quake's
// small puff).
inline constexpr int kBoomCount = 4;

// Fills the registry's slots of the player's forces: the fighters by PLANT_TYPE, the blasts,
// the aiming material and, when the registry has none, the bags.
void FillPrefabs(Prefabs& prefabs, const Figures& figures = {});

// Adds the fighter line and its scene objects to the battle scene being built, and fills the
// registry of that scene (found in `world`). Safe to call once per battle scene build.
void Install(engine::World& world, const Figures& figures = {});

}  // namespace forces_scene
