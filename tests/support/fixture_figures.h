// The figures of the fixture actors in tests/data/figures that the battle tests dress the
// shipped scene with: every straight shooter drawn as "forces_plant" firing "forces_shot",
// infantry as "enemies_thrower" and heavy infantry as "enemies_walker". A test sets the other
// kinds it needs on top.
#pragma once

#include "app/scenes.h"

inline forces_scene::Figures FixtureFighterFigures() {
  forces_scene::Figures f;
  f.sunflower = f.peas = f.cucumber = f.corn = f.eggplant = "forces_plant";
  f.sunflowerShot = f.peasShot = f.cucumberShot = f.cornShot = "forces_shot";
  return f;
}

inline enemies_scene::Figures FixtureWalkerFigures() {
  enemies_scene::Figures f;
  f.infantry = "enemies_thrower";
  f.heavyInfantry = "enemies_walker";
  return f;
}

inline BattleFigures FixtureBattleFigures() {
  return {FixtureFighterFigures(), FixtureWalkerFigures(), {}};
}
