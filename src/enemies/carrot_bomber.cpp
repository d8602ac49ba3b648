/*
 * Flies a plane over the field as a small state machine stepped by PhaseUpdate. Level flight moves
 * the plane step by step in FlightStep, which also counts the descent slots passed, starts the
 * drop and reports the plane as seen. The escape and the fall work differently: StartEscape and
 * StartDeath store a start position and velocity, and PhaseUpdate computes the place from these
 * and _time. Those two therefore reset _time when they set the phase.
 */
#include "enemies/carrot_bomber.h"

#include <cmath>
#include <typeinfo>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "economy/kelto_progress.h"
#include "enemies/carrot_box.h"
#include "enemies/enemy_depth_sort.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/boom.h"

namespace {

constexpr int Index(BOMBER_ANIM clip) {
  return static_cast<int>(clip);
}

}  // namespace

const std::vector<std::string> CarrotBomber::_animName{"mov", "at", "death", "death_loop"};

CARROT_BOX_TYPE CarrotBomber::BoxTypeOf(ENEMY_TYPE type) {
  if (type == ENEMY_TYPE::CARROT_BOMBER_COIN) return CARROT_BOX_TYPE::COINS;
  if (type == ENEMY_TYPE::CARROT_BOMBER_GADGET) return CARROT_BOX_TYPE::GADGET;
  return CARROT_BOX_TYPE::NO;
}

// Answers 0 for a clip out of range and before Init has filled the lengths. A phase that waits for
// a clip of length 0 ends as soon as _time is above 0.
float CarrotBomber::Length(BOMBER_ANIM clip) const {
  const int i = Index(clip);
  return i >= 0 && i < static_cast<int>(animLength.size()) ? animLength[i] : 0;
}

void CarrotBomber::Remove() {
  if (!object().destroyRequested()) world().Destroy(object());
}

// --- Set-up.

void CarrotBomber::Init() {
  BaseEnemy::Init();
  const engine::Animation* player = anim.get();
  animLength.assign(_animName.size(), 0);
  for (size_t i = 0; i < _animName.size(); ++i)
    animLength[i] = player ? player->ClipLength(_animName[i]) : 0;
  _descentCount = 1;
  // Both slots are equally likely. FlightStep enters slot 4 past column 7.25 and slot 5 past
  // column 8.25.
  descentPosition[engine::Random::value() < 0.5f ? 4 : 5] = true;
  _speed = CONST::CARROT_BOMBER_MOVE_SPEED;
  _health = _healthMax = kHealth;
}

void CarrotBomber::Appearance() {
  transform().SetPosition({PathClass::XToCellCenterX(-1), PathClass::YToCellBottomY(0), 0.05f});
  const float s = CONST::CHARACTER_SIZE_MULTIPLIER;
  transform().SetLocalScale({-s, s, s});
  StartMove();
  // Paired with RemoveFly in OnRemove, so the depth list does not keep a plane that has been
  // removed.
  EnemyDepthSort::AddFly(&object());
}

void CarrotBomber::OnRemove() {
  BaseEnemy::OnRemove();
  EnemyDepthSort::RemoveFly(&object());
}

void CarrotBomber::StartMove() {
  _phase = BOMBER_PHASE::MOVE;
  _time = 0;
  Play(BOMBER_ANIM::MOVE);
}

// --- Collision.

Orvex::Box CarrotBomber::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  if (flying())
    return Orvex::Box({p.x - 0.6f * r, p.y - 0.2f * r}, {p.x + 0.6f * r, p.y + 0.9f * r});
  return Orvex::Box({p.x - 0.6f * r, p.y - 0.4f * r}, {p.x + 0.2f * r, p.y + 0.7f * r});
}

bool CarrotBomber::CanCollide() {
  return false;
}

Orvex::IntersectResult CarrotBomber::IsCollisionCircleEnemy(const Orvex::Circle& /*circle*/) {
  return Orvex::IntersectResult::noExist;
}

bool CarrotBomber::CanEat() {
  return false;
}

void CarrotBomber::StartEat() {
  BaseEnemy::StartEat();
  if (engine::Animation* player = anim.get())
    if (_currentAnim >= 0)
      if (engine::AnimationState* state = player->State(_animName[_currentAnim])) state->speed = 0;
}

// --- The flight.

void CarrotBomber::StartDescent(int position) {
  // The cast gives null when no carrot box was made. The clip, the phase and the count below
  // change all the same, so the plane still goes on to its escape.
  if (auto* made =
          dynamic_cast<CarrotBox*>(Enemies::DescentEnemy(static_cast<ENEMY_TYPE>(kBoxSlot)))) {
    made->Appearance(true, position);
    made->boxType = boxType;
  }
  _time = 0;
  Play(BOMBER_ANIM::ATTACK);
  _phase = BOMBER_PHASE::DESCENT;
  _descentCount -= 1;
}

void CarrotBomber::StartEscape() {
  _startEscapePosition = transform().position();
  _startEscapeVelocity = engine::Vec3(1, 0, 0) * (1.5f * _speed * CONST::CELL_SIZE.x);
  _time = 0;
  Play(BOMBER_ANIM::MOVE);
  _phase = BOMBER_PHASE::ESCAPE;
}

void CarrotBomber::StartDeath(bool burn) {
  BaseEnemy::StartDeath(burn);
  // The fall is measured from this point, so the position must be stored before the first falling
  // update moves the plane.
  _startDeathPosition = transform().position();
  _startDeathVelocity = engine::Vec3(-1, 0, 0) * (_speed * CONST::CELL_SIZE.x);
  _phase = BOMBER_PHASE::DEATH_START;
  _time = 0;
  Play(BOMBER_ANIM::DEATH_START);
}

void CarrotBomber::SetRotation(engine::Vec3 velocity) {
  if (velocity.x > 0) return;
  // Both parts are negated so that straight left means no tilt: a velocity of (-1, 0) gives 0
  // degrees and (-1, -1) gives atan2(1, 1), which is 45 degrees. The factor turns radians into
  // degrees.
  transform().SetEulerAngles({0, 0, std::atan2(-velocity.y, -velocity.x) * 57.29578f});
}

void CarrotBomber::FlightStep(float dt) {
  engine::Vec3 p = transform().position();
  p.x += _speed * dt * CONST::CELL_SIZE.x * GetCoef();
  transform().SetPosition(p);
  if (p.x > PathClass::XToCellCenterX(13)) {
    Remove();
    // Leaving here keeps a plane that is being destroyed from dropping a box or being reported as
    // seen.
    return;
  }
  // Each slot has a window one cell wide. With d_num at 3 it runs from column 7.25 to 8.25, and
  // entering it makes d_num 4. The bound of 4 lets d_num reach 5 at most, the last index of
  // descentPosition.
  if (p.x > PathClass::XToCellCenterX(d_num + 4.25f) &&
      p.x < PathClass::XToCellCenterX(d_num + 5.25f) && d_num <= 4) {
    d_num += 1;
    if (descentPosition[d_num] && _descentCount > 0) StartDescent(d_num);
  }
  if (!wasView && p.x < PathClass::XToCellCenterX(11)) {
    wasView = true;
    GameLogic::ViewEnemy(typeid(*this));
  }
}

void CarrotBomber::PhaseUpdate() {
  const float dt = time().deltaTime;
  const float t = _time;
  const engine::Vec3 before = transform().position();
  switch (_phase) {
    case BOMBER_PHASE::MOVE:
      FlightStep(dt);
      break;
    case BOMBER_PHASE::DESCENT:
      if (t > Length(BOMBER_ANIM::ATTACK)) {
        // With the single box set in Init, the count is 0 after the drop, so the plane goes from
        // here to the escape. It would fly on level only if boxes were left.
        if (_descentCount > 0)
          StartMove();
        else
          StartEscape();
      }
      FlightStep(dt);
      break;
    case BOMBER_PHASE::DEATH_START:
      if (t > Length(BOMBER_ANIM::DEATH_START)) {
        // _time keeps running here because both death phases share one fall curve; a reset would
        // throw the plane back to where the fall began.
        _phase = BOMBER_PHASE::DEATH_LOOP;
        Play(BOMBER_ANIM::DEATH_LOOP);
      }
      [[fallthrough]];
    case BOMBER_PHASE::DEATH_LOOP: {
      // At t = 2 the plane is 2 * _speed cells left of its start, and the gravity term has grown
      // to 0.125 * 4 = 0.5 times GRAVITY in cell heights.
      const engine::Vec3 at = _startDeathPosition + _startDeathVelocity * t +
                              CONST::GRAVITY * (0.125f * t * t * CONST::CELL_SIZE.y);
      transform().SetPosition(at);
      SetRotation(at - before);
      if (at.y < PathClass::YToCellCenterY(9)) {
        Remove();
        break;
      }
      const float r = CONST::CELL_RADIUS;
      const Orvex::Circle crash({at.x - 0.2f * r, at.y}, 0.4f * r);
      if (IsCollisionCircleEnemy(crash).isExist) {
        Boom::Show(at, CONST::CARROT_DAMAGE_RADIUS * r, CONST::CARROT_DAMAGE, true, 0, true);
        Remove();
      }
      break;
    }
    case BOMBER_PHASE::ESCAPE: {
      // Gravity is subtracted here, which bends the path upward. Row numbers grow downward, so the
      // plane is removed at row -2, above the row 0 it flew in.
      const engine::Vec3 at = _startEscapePosition + _startEscapeVelocity * t -
                              CONST::GRAVITY * (0.05f * t * t * CONST::CELL_SIZE.y);
      transform().SetPosition(at);
      SetRotation(at - before);
      if (at.y >= PathClass::YToCellCenterY(-2)) Remove();
      break;
    }
    default:
      break;
  }
}

// --- Damage and effects.

float CarrotBomber::GetCoef() {
  return _slowdownTime > 0 && flying() ? 0.5f : 1.0f;
}

void CarrotBomber::ApplyDamage(float value, bool burn) {
  if (_health <= 0 || _isEating) return;
  if (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE) return;
  // Read before the base call, so the achievement goes by the state at the moment of the hit. A
  // later hit on a dead plane returns above and cannot count again.
  const bool slowed = _slowdownTime > 0;
  BaseEnemy::ApplyDamage(value, burn);
  if (slowed && _health <= 0) Kelto_Progress::IncParam(ACHIEVEMENT::PILOT_SLOW);
}

bool CarrotBomber::Slowdown(float time) {
  return flying() && BaseEnemy::Slowdown(time);
}

void CarrotBomber::Poison(float time) {
  if (flying()) BaseEnemy::Poison(time);
}

void CarrotBomber::SaveDefaultValues() {
  // Only the first call stores speeds. If a second slowdown stored them again, a clip of speed 1
  // would be saved as 0.5, slowed to 0.25 and later restored to 0.5.
  if (_animSpeed) return;
  std::array<float, 2> speeds{1, 1};
  if (const engine::Animation* player = anim.get())
    for (int i = 0; i < 2; ++i)
      if (const engine::AnimationState* state = player->State(_animName[i]))
        speeds[i] = state->speed;
  _animSpeed = speeds;
}

// Works from the saved speeds rather than the current ones, so repeated calls do not add up.
// Before the first save it does nothing, and the two death clips keep their speed.
void CarrotBomber::SetClipSpeeds(float share) {
  if (!_animSpeed) return;
  if (engine::Animation* player = anim.get())
    for (int i = 0; i < 2; ++i)
      if (engine::AnimationState* state = player->State(_animName[i]))
        state->speed = (*_animSpeed)[i] * share;
}

void CarrotBomber::SetSlowdownEffect() {
  SaveDefaultValues();
  BaseEnemy::SetSlowdownEffect();
  SetClipSpeeds(0.5f);
}

void CarrotBomber::SetDefaultEffect() {
  BaseEnemy::SetDefaultEffect();
  SetClipSpeeds(1);
}
