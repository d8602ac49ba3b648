/*
 * Places the parachute once on its first frame, then derives each position from that stored start
 * and the summed unpaused time. Row numbers grow downward while y shrinks, so "below a row" is
 * tested as a smaller y.
 */
#include "forces/parachute.h"

#include <cmath>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"

Parachute::Parachute() : _speed(CONST::PARACHUTE_SPEED) {}

void Parachute::OnFirstFrame() {
  const int column = 4 + static_cast<int>(6 * engine::Random::value());
  _startPosition = PathClass::XYToCellCenter(static_cast<float>(column), -2);
  _startPosition.z = -(7.6f + 0.2f * engine::Random::value());
  transform().SetPosition(_startPosition);
  _speed *= 0.9f + 0.2f * engine::Random::value();
  const float size = CONST::CHARACTER_SIZE_MULTIPLIER * SIZE;
  transform().SetLocalScale({size, size, size});
}

void Parachute::Tick() {
  if (GameLogic::isPause()) return;
  _time += time().deltaTime;
  const engine::Vec3 up{0, 1, 0};
  // Computed from the start, not stepped from the last position, so the sink does not depend on
  // the frame rate.
  transform().SetPosition(_startPosition - up * (_time * _speed * CONST::CELL_SIZE.y));
  // A swing: sin of the time taken as radians.
  transform().SetLocalEulerAngles({0, 0, std::sin(_time) * 30});
  const float y = transform().position().y;
  if (y < PathClass::YToCellCenterY(9)) {
    world().Destroy(object());
    return;
  }
  // The flag makes the sighting report go out once, when it first sinks past the centre of row 0.
  if (!wasView && y < PathClass::YToCellCenterY(0)) {
    wasView = true;
    GameLogic::ViewEnemy(typeid(Parachute));
  }
}
