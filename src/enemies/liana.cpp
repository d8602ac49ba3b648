/*
 * Carries off a piece that has been let go, working from the place where its first unpaused step
 * finds it, and removes it at the end of its life.
 */
#include "enemies/liana.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void Liana::LateTick() {
  if (GameLogic::isPause()) return;
  if (!_started) {
    _started = true;
    _startPosition = transform().position();
  }
  const float dt = time().deltaTime;
  _time += dt;
  const float r = CONST::CELL_RADIUS;
  // At 1.2 s the rope is 7.2 radii up, speeding up as it goes; the liana is 6 left and 6 up at a
  // steady pace.
  if (isBig) {
    transform().SetPosition(_startPosition + engine::Vec3(0, 5 * r * _time * _time, 0));
  } else {
    engine::Vec3 angles = transform().localEulerAngles();
    angles.z += kTurnSpeed * dt;
    transform().SetLocalEulerAngles(angles);
    transform().SetPosition(_startPosition + engine::Vec3(-5 * r, 5 * r, 0) * _time);
  }
  if (_time >= kLifeSeconds && !object().destroyRequested()) world().Destroy(object());
}
