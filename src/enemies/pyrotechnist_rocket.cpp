/*
 * Runs the rocket once the walker has let go of it. `Stay` starts the wait on the node, and
 * `PhaseUpdate` swells the rocket until `Fly` picks a target and sends it off. Breaking it while
 * it stands, or a retreat, sets it off on the spot through `Explode`. `_time` is reset at the
 * start of each phase, so it measures the time within that phase.
 */
#include "enemies/pyrotechnist_rocket.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/walker_puff.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/boom.h"
#include "forces/fertilizer.h"

void PyrotechnistRocket::Init() {
  _health = _healthMax = CONST::PYROTECHNIST_ROCKET_HEALTH;
}

void PyrotechnistRocket::OnCreate() {
  BaseEnemy::OnCreate();
}

void PyrotechnistRocket::OnRemove() {
  BaseEnemy::OnRemove();
  EnemyDepthSort::RemoveItem(this);
  // The node is already gone if the rocket has flown, since `Fly` gives it up at take-off.
  if (node) {
    node->isBusy = false;
    node.reset();
  }
}

Orvex::Box PyrotechnistRocket::_GetCollider() {
  const engine::Vec3 p = transform().position();
  // Carried or flying, the rocket has only a point for a box, and `CanCollide` refuses hits as
  // well.
  if (_phase != ROCKET_PHASE::STAY) return Orvex::Box({p.x, p.y}, {p.x, p.y});
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.25f * r, p.y}, {p.x + 0.25f * r, p.y + 1.25f * r});
}

bool PyrotechnistRocket::CanCollide() {
  return _phase == ROCKET_PHASE::STAY;
}

bool PyrotechnistRocket::CanEat() {
  return BaseEnemy::CanEat() && _phase == ROCKET_PHASE::STAY;
}

bool PyrotechnistRocket::PumpkinCollide(const Node& n) {
  return _phase == ROCKET_PHASE::STAY && node && std::abs(node->x - n.x) <= 1 &&
         std::abs(node->y - n.y) <= 1;
}

void PyrotechnistRocket::Stay(int y) {
  _time = 0;
  _phase = ROCKET_PHASE::STAY;
  // The swelling is computed from this saved scale each time, so it does not build up from tick to
  // tick.
  _startScale = transform().localScale();
  _y = y;
  EnemyDepthSort::AddItem(this);
}

// Returns the number of kills and leaves the counting to the caller: `StartDeath` credits them to
// the achievement, while the retreat in `PhaseUpdate` ignores them.
int PyrotechnistRocket::Explode() {
  const engine::Vec3 at = transform().position();
  if (!object().destroyRequested()) world().Destroy(object());
  PlaySound(blastSound);
  return Boom::Show(at, CONST::PYROTECHNIST_ROCKET_DAMAGE_RADIUS * CONST::CELL_RADIUS,
                    CONST::PYROTECHNIST_ROCKET_DAMAGE, true, 0, true);
}

void PyrotechnistRocket::StartDeath(bool /*burn*/) {
  const int kills = Explode();
  for (int i = 0; i < kills; ++i) Kelto_Progress::IncParam(ACHIEVEMENT::WICK);
  ReportKill();
}

void PyrotechnistRocket::Fly() {
  _time = 0;
  _phase = ROCKET_PHASE::FLY;
  _startFlyPosition = transform().position();
  // With both targets open, a random value above 0.5 picks 0 and the rest pick 1. With one open,
  // that one is taken whatever the roll. With neither, the rocket heads for cell (5, -2) and
  // `_target` is not written.
  if (Fertilizer::CanAttack(0) && (engine::Random::value() > 0.5f || !Fertilizer::CanAttack(1))) {
    _target = 0;
    _endFlyPosition = PathClass::XYToCellCenter(2, 3);
  } else if (Fertilizer::CanAttack(1)) {
    _target = 1;
    _endFlyPosition = PathClass::XYToCellCenter(2, 5);
  } else {
    _endFlyPosition = PathClass::XYToCellCenter(5, -2);
  }
  if (node) {
    node->isBusy = false;
    node.reset();
  }
  PlaySound(sound);
}

void PyrotechnistRocket::PhaseUpdate() {
  const float t = _time;
  if (_phase == ROCKET_PHASE::STAY) {
    if (_retireStarted) {
      Explode();
      return;
    }
    if (t >= CONST::PYROTECHNIST_ROCKET_STAY_TIME) {
      Fly();
      return;
    }
    // The width starts at 1, swings up to 1.4 and back, and after four and a half swings ends at
    // 1.4. With a 6 s stay, the first peak comes at 6 / 9 = 0.67 s. The flight keeps the last
    // width.
    const float swell = 1.2f - 0.2f * std::cos(9 * std::numbers::pi_v<float> * t /
                                               CONST::PYROTECHNIST_ROCKET_STAY_TIME);
    transform().SetLocalScale({_startScale.x * swell, _startScale.y, _startScale.z});
    return;
  }
  if (_phase != ROCKET_PHASE::FLY) return;
  const float flight = CONST::PYROTECHNIST_ROCKET_FLY_TIME;
  if (t < flight) {
    const float k = std::clamp(t / flight, 0.0f, 1.0f);
    // Cubing makes a slow start and a fast finish: at half the time only 0.125 of the way is done.
    const float c = k * k * k;
    const float s = 1 - c;
    const engine::Vec3 p = transform().position();
    const engine::Vec3 at = _endFlyPosition * c + _startFlyPosition * s;
    // The arc is highest at `c` = 0.5, 3.75 cell heights above the straight line, which is reached
    // at about 0.79 of the flight time.
    transform().SetPosition({at.x, at.y + c * s * CONST::CELL_SIZE.y * 15, p.z});
    // The picture stands upright at rest: it tips over from straight up towards its target.
    transform().SetLocalEulerAngles({0, 0, s * 10 + c * 160});
    if (engine::Random::value() < 0.5f) {
      WalkerPuff* trail =
          WalkerPuff::Show(world(), object().parent(), p, WalkerPuff::kTrail, 0.25f, 0.4f);
      trail->growth = 1.5f;
    }
    return;
  }
  if (!object().destroyRequested()) world().Destroy(object());
  // Any other `_target` ends the flight with no blast, sound or damage.
  if (_target == 0 || _target == 1) {
    Boom::Show(PathClass::XYToCellCenter(2, 2 * _target + 4), 2 * CONST::CELL_RADIUS, 4.1f, false,
               0, false);
    PlaySound(blastSound);
    Fertilizer::MakeDamage(_target);
  }
}
