/*
 * Flies the bombs and settles their burst. The derived `Init` methods set damage and blast radius
 * and then call the shared one, which sets the collision radius and hides the bomb at zero scale.
 * Each move is followed by growth, and a burst pays out by who dropped the bomb.
 */
#include "forces/pilot_ammo_base.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/orvex_circle.h"
#include "battle/shelf.h"
#include "economy/kelto_progress.h"
#include "enemies/jump_enemy.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

void PilotAmmoBase::Init() {
  _radius = CONST::PILOT_AMMO_RADIUS;
  transform().SetLocalScale({0, 0, 1});
}

void PilotAmmoBase::UpdatePosition(float time) {
  const engine::Vec3 oldPosition = transform().position();
  // A fifth of gravity on the speed, with no one-half: the bombs' own slow fall.
  const engine::Vec3 velocity =
      _startVelocity + CONST::GRAVITY * (0.2f * time * CONST::CELL_SIZE.y);
  // The speed is multiplied by the time again, so the drop grows with its square: 0.2 g cell
  // heights after 1 s, 0.8 g after 2 s.
  const engine::Vec3 newPosition = _startPosition + velocity * time;
  transform().SetPosition(newPosition);
  SetRotation(oldPosition - newPosition);
  const float s = std::min(0.4f, 0.5f * time);
  transform().SetLocalScale({s, s, 1});
}

void PilotAmmoBase::CheckCollision(engine::Vec3, engine::Vec3 newPosition) {
  const Orvex::Circle circle(newPosition.xy(), _radius * CONST::CELL_RADIUS);
  // An enemy hit has already been dealt with, so the shelves are skipped and the bomb cannot burst
  // twice.
  if (IsCollisionCircleEnemy(circle).isExist) return;
  // The copied list keeps the shelves alive while the loop runs.
  for (const auto& shelf : std::vector<std::shared_ptr<Shelf>>(Shelf::all)) {
    if (!shelf || !shelf->IsCollision(circle).isExist) continue;
    for (const auto& ref : JumpEnemy::all) {
      const JumpEnemy* walker = ref.get();
      if (walker && walker->IsOnShelf(shelf.get())) {
        Impact(nullptr);
        return;
      }
    }
  }
}

void PilotAmmoBase::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  const int kills = MakeSplashDamage(true);
  world().Destroy(object());
  if (isPilot) {
    GameLogic::AddPoints(kDropPoints, "BOMB HIT");
    return;
  }
  // Three kills pay 3 x 150 = 450 points, and the same three then leave the kill count.
  GameLogic::AddPoints(kills * CONST::ANNIHILATION_POINTS, "ANNIHILATION HIT");
  GameLogic::DeKillEnemy(kills);
}

void PilotAmmo::Init() {
  _damage = CONST::PILOT_AMMO_DAMAGE;
  _damageRadius = CONST::PILOT_AMMO_DAMAGE_RADIUS;
  PilotAmmoBase::Init();
}

void RedBaronAmmo::Init() {
  _damage = CONST::RED_BARON_AMMO_DAMAGE;
  _damageRadius = CONST::RED_BARON_AMMO_DAMAGE_RADIUS;
  PilotAmmoBase::Init();
}
