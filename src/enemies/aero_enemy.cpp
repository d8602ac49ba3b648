/*
 * Lowers a swinging enemy with a crate down the field and settles the score when it is shot or
 * slips past the bottom. Appearance draws a random start and speed and takes health and points
 * from tables by kind; PhaseUpdate then works out each position from that start and the total
 * time, so Appearance has to run first. Hits are tested around the crate. In StartDeath, ammo
 * equal to the enemy's id earns points and other ammo costs them.
 */
#include "enemies/aero_enemy.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "economy/kelto_progress.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/base_ammo.h"
#include "forces/effect_burst.h"

namespace {

constexpr int kBurstEffect = 3;  // the registry's "box bursting" effect

// Keeps an id within 0 to 5 before it is used to index the tables by kind.
int Kind(int id) {
  return std::clamp(id, 0, 5);
}

}  // namespace

// Picks a cell in quarter steps, four to a row: id 2 gives (0.5, 0.25), id 5 gives (0.25, 0).
engine::Vec2 AeroEnemy::FaceOffset(int id) {
  return {static_cast<float>(id % 4) * 0.25f, static_cast<float>(1 - id / 4) * 0.25f};
}

engine::Vec3 AeroEnemy::CratePosition() const {
  if (const engine::Object* crate = box.get()) return crate->transform().position();
  return transform().position();
}

void AeroEnemy::Appearance() {
  const int column = 4 + static_cast<int>(6 * engine::Random::value());
  engine::Vec3 start = PathClass::XYToCellCenter(static_cast<float>(column), -2);
  start.z -= 7.6f + 0.2f * engine::Random::value();
  _startPosition = start;
  transform().SetPosition(start);
  const int complexity = Kelto_Progress::complexity(GameLogic::levelLocationNumber());
  // Shifted by 2, so a complexity of -2 takes the first row; a value beyond the table takes its
  // nearest end.
  const int row = std::clamp(complexity + 2, 0, static_cast<int>(CONST::FLY_SPEED_MUL.size()) - 1);
  _speed = CONST::PARACHUTE_ENEMY_SPEED * (0.9f + 0.2f * engine::Random::value()) *
           CONST::FLY_SPEED_MUL[row];
  const float s = CONST::CHARACTER_SIZE_MULTIPLIER * SIZE;
  transform().SetLocalScale({s, s, s});
  const int kind = Kind(_id);
  if (FigureRenderer* drawing = smr.get()) drawing->textureOffset = FaceOffset(kind);
  _health = CONST::PARASHUTE_ENEMY_HEALTH[kind];
  _points = CONST::PARASHUTE_ENEMY_POINTS[kind];
  _penalty = CONST::PARASHUTE_ENEMY_PENALTY[kind];
}

Orvex::Box AeroEnemy::_GetCollider() {
  const engine::Vec3 c = CratePosition();
  const float r = 0.5f * CONST::CELL_RADIUS;
  return Orvex::Box({c.x - r, c.y - r}, {c.x + r, c.y + r});
}

void AeroEnemy::PhaseUpdate() {
  // An object already due for destruction takes no further step, so the escape penalty is not
  // charged twice.
  if (object().destroyRequested()) return;
  _time += time().deltaTime;
  transform().SetPosition(_startPosition - engine::Vec3(0, _time * _speed * CONST::CELL_SIZE.y, 0));
  transform().SetEulerAngles({0, 0, 30 * std::sin(_time)});
  const float y = transform().position().y;
  if (y < PathClass::YToCellCenterY(9)) {
    GameLogic::AddPoints(-2 * CONST::PARASHUTE_BOX_POINTS[Kind(_id)], "PARASHUTE BOX ESCAPE");
    world().Destroy(object());
    return;
  }
  if (!wasView && y < PathClass::YToCellCenterY(0)) {
    wasView = true;
    GameLogic::ViewEnemy(typeid(*this));
  }
}

void AeroEnemy::StartDeath(bool /*burn*/) {
  const int kind = Kind(_id);
  EffectBurst::Spawn(kBurstEffect, object().parent(), CratePosition());
  if (BaseAmmo::ammo == _id) {
    // The battle points first: the box points may reach the level's goal and end the battle,
    // whose result is taken from the score as it stands then.
    GameLogic::AddPoints(CONST::PARASHUTE_BOX_POINTS[kind], "PARASHUTE BOX KILL");
    GameLogic::AddBoxPoints(_points);
  } else {
    GameLogic::AddBoxPoints(-_penalty);
    GameLogic::AddPoints(-2 * CONST::PARASHUTE_BOX_POINTS[kind], "PARASHUTE BOX KILL WRONG");
  }
  BaseEnemy::StartDeath(false);
  // The base class may have asked for destruction already.
  if (!object().destroyRequested()) world().Destroy(object());
}
