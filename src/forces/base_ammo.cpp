/*
 * Moves a projectile frame by frame and settles its strike. `Throw` stores the start and zeroes
 * the clock, so each unpaused `Tick` can hand `UpdatePosition` the whole time since the throw; the
 * positions before and after the move then go to `CheckCollision`, which can test the path covered
 * in the frame.
 */
#include "forces/base_ammo.h"

#include <cmath>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/base_plant.h"

void BaseAmmo::OnCreate() {
  transform().SetLocalScale(transform().localScale() * CONST::CHARACTER_SIZE_MULTIPLIER);
  Init();
}

void BaseAmmo::SetRotation(engine::Vec3 velocity) {
  transform().SetLocalEulerAngles(
      {0, 0, std::atan2(velocity.y, velocity.x) * engine::mathf::kRad2Deg});
}

void BaseAmmo::Throw(engine::Vec2 velocity) {
  _time = 0;
  const engine::Vec3 p = transform().position();
  _startPosition = {p.x, p.y, kFlightDepth};
  _startVelocity = {velocity.x, velocity.y, 0};
  SetRotation(_startVelocity);
}

bool BaseAmmo::OutOfField(engine::Vec3 position) {
  return position.x < PathClass::XToCellCenterX(-1) || position.x > PathClass::XToCellCenterX(13) ||
         position.y < PathClass::YToCellCenterY(9);
}

void BaseAmmo::Tick() {
  if (GameLogic::isPause()) return;
  _time += time().deltaTime;
  const engine::Vec3 oldPosition = transform().position();
  UpdatePosition(_time);
  const engine::Vec3 newPosition = transform().position();
  if (OutOfField(newPosition)) {
    // Checked before the hit test, so a step that ends outside the field strikes nothing.
    LeavePlay();
    return;
  }
  CheckCollision(oldPosition, newPosition, _time);
}

void BaseAmmo::CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition, float) {
  CheckCollision(oldPosition, newPosition);
}

void BaseAmmo::LeavePlay() {
  world().Destroy(object());
}

void BaseAmmo::Impact(BaseEnemy* enemy) {
  ammo = ammoId;
  // Shelf hits pass no enemy and so earn no refund; the fighter may also be gone or never set.
  if (enemy)
    if (BasePlant* fighter = plant.get()) fighter->ImpactAmmo(wave);
}

void BaseAmmo::Effect(engine::Vec3 position) {
  if (!effect) return;
  world().Instantiate(effect, object().parent(), position);
}
