/*
 * Flies an allied plane through its phases, one step per late frame. Creation measures the clips,
 * draws a random side and lets the kind's `Init` set health and speed; only then can `Appearance`
 * place the plane and start it moving. `StartAttack` comes from outside, and the attack's end
 * leads by itself into the escape, which ends in destruction. `_time` counts seconds since the
 * current phase began, so each phase change resets it, and `_side` signs position, mirroring and
 * direction alike.
 */
#include "forces/good_pilot_base.h"

#include <cmath>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "enemies/enemy_depth_sort.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/base_ammo.h"
#include "forces/pilot_ammo_base.h"

namespace {
constexpr float kPilotHealth = 5;
constexpr float kBaronHealth = 8;
constexpr float kBaronSpeed = 1.2f;
constexpr float kSpread = 0.2f;
constexpr float kDepth = 0.05f;
}  // namespace

void GoodPilotBase::OnCreate() {
  for (size_t i = 0; i < _animName.size(); ++i)
    animLength[i] = anim ? anim->ClipLength(_animName[i]) : 0;
  _side = engine::Random::value() <= 0.5f ? -1.0f : 1.0f;
  Init();
}

void GoodPilotBase::OnRemove() {
  EnemyDepthSort::RemoveFly(&object());
}

void GoodPilotBase::SetKind(float health, float baseSpeed) {
  _health = _healthMax = health;
  // The random factor runs from 0.8 to 1.2, so a base speed of 1.2 gives 0.96 to 1.44 cells per
  // second.
  _speed = baseSpeed * (1 + kSpread * (2 * engine::Random::value() - 1));
}

void PilotGood::Init() {
  SetKind(kPilotHealth, CONST::GOOD_PILOT_MOVE_SPEED);
}

void RedBaronGood::Init() {
  SetKind(kBaronHealth, kBaronSpeed);
}

void GoodPilotBase::Appearance(bool value) {
  // Overrides the side drawn at creation, so it must come before the position and the mirrored
  // scale, which both read `_side`.
  if (value) _side = -1;
  transform().SetPosition(
      {_side * PathClass::XToCellCenterX(12), PathClass::YToCellBottomY(0), kDepth});
  engine::Vec3 scale = engine::Vec3::one() * CONST::CHARACTER_SIZE_MULTIPLIER;
  scale.x *= _side;
  transform().SetLocalScale(scale);
  _time = 0;
  _phase = GOOD_PILOT_PHASE::MOVE;
  PlayAnim(0, 0);
  // Paired with the `RemoveFly` in `OnRemove`.
  EnemyDepthSort::AddFly(&object());
}

// Returns the seconds left of the clip: a 2 second clip started at 0.5 returns 1.5. A clip of
// length 0 stops the player and leaves `_currentAnim` at -1, so a resume after a pause has nothing
// to restart.
float GoodPilotBase::PlayAnim(int index, float time, bool blend) {
  if (animLength[static_cast<size_t>(index)] > 0) {
    if (!blend)
      if (engine::Animation* player = anim.get()) {
        player->Play(_animName[static_cast<size_t>(index)]);
        if (auto* state = player->State(_animName[static_cast<size_t>(index)])) state->time = time;
      }
    _currentAnim = index;
    return animLength[static_cast<size_t>(index)] - time;
  }
  engine::Log("NO ANIMATION: " + _animName[static_cast<size_t>(index)]);
  if (engine::Animation* player = anim.get()) player->Stop();
  _currentAnim = -1;
  return 0;
}

void GoodPilotBase::LateTick() {
  if (engine::Animation* player = anim.get()) {
    if (GameLogic::isPause()) {
      // The clip position is saved on the first paused frame only; later paused frames would read
      // it from a player already stopped.
      if (!pausedLastFrame_) {
        const auto* state = _currentAnim >= 0
                                ? player->State(_animName[static_cast<size_t>(_currentAnim)])
                                : nullptr;
        _currentAnimPos = state ? state->time : 0;
        player->Stop();
        pausedLastFrame_ = true;
      }
      // Leaving before `_time` advances freezes the phase along with the clip.
      return;
    }
    if (pausedLastFrame_) {
      pausedLastFrame_ = false;
      if (_currentAnim >= 0) PlayAnim(_currentAnim, _currentAnimPos);
      _currentAnimPos = -1;
    }
  }
  const float dt = time().deltaTime;
  _time += dt;
  switch (_phase) {
    case GOOD_PILOT_PHASE::MOVE:
      Move(dt);
      break;
    case GOOD_PILOT_PHASE::ATTACK:
      // With no attack clip the length is 0, so the escape starts on the first frame that adds
      // time.
      if (_time > animLength[1]) StartEscape();
      Move(dt);
      break;
    case GOOD_PILOT_PHASE::ESCAPE: {
      const engine::Vec3 old = transform().position();
      // The position is worked out from the escape's start, not added up frame by frame, so the
      // curve doesn't depend on the frame rate. Gravity points down, so subtracting it bends the
      // path upwards, by 0.2 of gravity times the cell height after 2 seconds.
      engine::Vec3 p = _startEscapePosition + _startEscapeVelocity * _time -
                       CONST::GRAVITY * (0.05f * _time * _time * CONST::CELL_SIZE.y);
      transform().SetPosition(p);
      // The nose follows the step just made, which is why the old position is read before the
      // move.
      SetRotation(p - old);
      if (p.y >= PathClass::YToCellCenterY(-2)) world().Destroy(object());
      break;
    }
    case GOOD_PILOT_PHASE::NO:
      break;
  }
}

void GoodPilotBase::Move(float dt) {
  engine::Vec3 p = transform().position();
  p.x -= _side * _speed * dt * CONST::CELL_SIZE.x;
  transform().SetPosition(p);
  // The right bound lies one column beyond the entry at column 12, so a plane entering there isn't
  // destroyed at once.
  if (p.x < PathClass::XToCellCenterX(-2) || p.x > PathClass::XToCellCenterX(13))
    world().Destroy(object());
}

void GoodPilotBase::StartEscape() {
  _startEscapePosition = transform().position();
  _startEscapeVelocity = {-1.5f * _speed * CONST::CELL_SIZE.x * _side, 0, 0};
  _time = 0;
  _phase = GOOD_PILOT_PHASE::ESCAPE;
  PlayAnim(0, 0);
}

void GoodPilotBase::StartMove() {
  _time = 0;
  _phase = GOOD_PILOT_PHASE::MOVE;
  PlayAnim(0, 0);
}

void GoodPilotBase::SetRotation(engine::Vec3 v) {
  // A step against the flight direction leaves the rotation as it was, as the plane would
  // otherwise flip over.
  if (v.x * _side > 0) return;
  // Both parts are multiplied by -`_side` because the mirrored scale already turns the plane
  // around: climbing evenly to the left gives -45 degrees, to the right 45.
  transform().SetLocalEulerAngles(
      {0, 0, std::atan2(-v.y * _side, -v.x * _side) * engine::mathf::kRad2Deg});
}

// The phase isn't checked here; the tap target keeps it to one attack by removing itself after the
// call.
void GoodPilotBase::StartAttack() {
  if (ammo) {
    const engine::Vec3 at =
        transform().position() + engine::Vec3(-_side * 0.5f * CONST::CELL_SIZE.x, 0, 0);
    engine::Object& bomb = world().Instantiate(ammo, object().parent(), at);
    if (auto* shot = bomb.GetComponent<BaseAmmo>()) shot->Throw({0, 0});
    GameLogic::AddPoints(-PilotAmmoBase::kDropPoints, "BOMB SHOT");
    if (auto* pilotBomb = bomb.GetComponent<PilotAmmoBase>()) pilotBomb->isPilot = true;
  } else {
    GameLogic::AddPoints(-PilotAmmoBase::kDropPoints, "BOMB SHOT");
  }
  _time = 0;
  PlayAnim(1, 0);
  _phase = GOOD_PILOT_PHASE::ATTACK;
}

Orvex::Box GoodPilotBase::GetCollider() const {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  // The box reaches twice as far above the plane's position as below it.
  return Orvex::Box({p.x - 0.8f * r, p.y - 0.4f * r}, {p.x + 0.8f * r, p.y + 0.8f * r});
}
