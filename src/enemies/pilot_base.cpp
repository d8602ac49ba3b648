/*
 * Flies an enemy plane from the right edge to the left, dropping paratroopers at marked slots, and
 * then lets it escape upwards or crash. Init measures the clips, InitKind marks the slots and sets
 * health and speed, and Appearance puts the plane in place and starts MOVE; from there PhaseUpdate
 * calls the step for the current phase. The fall and the escape are worked out from a stored start
 * and _time, so the method that begins either must store both start values and clear the clock.
 * Several checks compare phases by their order in PILOT_PHASE, so that order matters.
 */
#include "enemies/pilot_base.h"

#include <algorithm>
#include <cmath>

#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/orvex_collision.h"
#include "battle/path_class.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/jump_enemy.h"
#include "enemies/plate_enemy.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/math/vec.h"
#include "forces/boom.h"
#include "screens/camera_debug.h"

// PILOT_ANIM values index this list and animLength, and SetClipSpeeds takes entries 0 and 1 to be
// the flying and the dropping clip.
const std::vector<std::string> PilotBase::_animName{"mov", "at", "death", "death_loop"};

namespace {

// The blast template of a red baron's crash.
constexpr int kCrashBlast = 0;
constexpr float kCrashShake = 0.5f;
constexpr float kDepth = 0.05f;

}  // namespace

// --- Set-up.

void PilotBase::Init() {
  animLength.assign(_animName.size(), 0);
  if (engine::Animation* player = anim.get()) {
    for (size_t i = 0; i < _animName.size(); ++i)
      if (const engine::AnimationState* state = player->State(_animName[i]))
        animLength[i] = state->length();
  }
}

void PilotBase::InitKind(int count, float infantryChanse, float health, float baseSpeed) {
  // The level reader keeps the count in 1..6; a count outside it could never be marked.
  _descentCount = std::clamp(count, CONST::DESCENT_COUNT_MIN, CONST::DESCENT_COUNT_MAX);
  _infantryChanse = infantryChanse;
  descentPosition.fill(false);
  for (int marked = 0; marked < _descentCount; ++marked) {
    int slot = 0;
    // Draws again until it meets a free slot, so exactly _descentCount different slots end up
    // marked. The min keeps a draw of exactly 1 from pointing one past the last slot.
    do {
      slot = std::min(static_cast<int>(engine::Random::value() * kSlots), kSlots - 1);
    } while (descentPosition[static_cast<size_t>(slot)]);
    descentPosition[static_cast<size_t>(slot)] = true;
  }
  _health = _healthMax = health;
  const int complexity = Kelto_Progress::complexity(GameLogic::levelLocationNumber());
  // Complexity 0 reads row 2 of the table; values below -2 or past the end use the nearest row.
  const int row = std::clamp(complexity + 2, 0, static_cast<int>(CONST::FLY_SPEED_MUL.size()) - 1);
  const float u = engine::Random::value();
  // The draw spreads the speed evenly around the base: u = 0 gives 1 minus the dispersion, 0.5 the
  // base itself and 1 one plus the dispersion. The result is in cells per second, since the steps
  // multiply it by the cell width.
  _speed = baseSpeed * (1 + CONST::FLY_SPEED_DISPERSION * (2 * u - 1)) *
           CONST::FLY_SPEED_MUL[static_cast<size_t>(row)];
}

void PilotBase::OnFirstFrame() {
  // This multiplies what InitKind worked out, so it has to come after it and happen once.
  _speed *= speedScale;
}

void PilotBase::OnRemove() {
  BaseEnemy::OnRemove();
  // Undoes the AddFly made in Appearance, so the sorter does not keep a plane that has been
  // removed.
  EnemyDepthSort::RemoveFly(&object());
}

void PilotBase::Appearance() {
  // Column 12 lies to the right of column 11, where FlightStep reports the plane as seen.
  transform().SetPosition({PathClass::XToCellCenterX(12), PathClass::YToCellCenterY(0.5f), kDepth});
  _phase = PILOT_PHASE::MOVE;
  _time = 0;
  Play(PILOT_ANIM::MOVE);
  const float s = CONST::CHARACTER_SIZE_MULTIPLIER;
  transform().SetLocalScale({s, s, s});
  EnemyDepthSort::AddFly(&object());
}

float PilotBase::Length(PILOT_ANIM clip) const {
  const auto i = static_cast<size_t>(clip);
  return i < animLength.size() ? animLength[i] : 0;
}

// --- Collision.

Orvex::Box PilotBase::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  // Phases up to DESCENT use the wide flying box; falling and escaping planes get a smaller one
  // that sits lower and reaches only 0.2 radii to the right.
  if (_phase <= PILOT_PHASE::DESCENT)
    return Orvex::Box({p.x - 0.6f * r, p.y - 0.2f * r}, {p.x + 0.6f * r, p.y + 0.9f * r});
  return Orvex::Box({p.x - 0.6f * r, p.y - 0.4f * r}, {p.x + 0.2f * r, p.y + 0.7f * r});
}

// A falling plane can no longer be hit, but an escaping one can, although ESCAPE comes after
// DEATH_START in the order of the phases.
bool PilotBase::CanCollide() {
  return BaseEnemy::CanCollide() &&
         (_phase < PILOT_PHASE::DEATH_START || _phase == PILOT_PHASE::ESCAPE);
}

Orvex::IntersectResult PilotBase::IsCollisionCircleEnemy(const Orvex::Circle& circle) {
  for (const auto& ref : JumpEnemy::all) {
    const JumpEnemy* walker = ref.get();
    // Walkers still coming down are passed over, so a falling plane does not blow up on a
    // paratrooper in the air.
    if (!walker || walker->IsDescent()) continue;
    const Orvex::IntersectResult hit =
        Orvex::CollisionClass::GetIntersect(circle, walker->GetCollider());
    if (hit.isExist) return hit;
  }
  for (const auto& ref : PlateEnemy::all) {
    PlateEnemy* plate = ref.get();
    if (!plate || !plate->CanCollide()) continue;
    const Orvex::IntersectResult hit =
        Orvex::CollisionClass::GetIntersect(circle, plate->GetCollider());
    if (hit.isExist) return hit;
  }
  return Orvex::IntersectResult::noExist;
}

// --- Drops, escape, death, retreat.

void PilotBase::StartDescent(int position) {
  const ENEMY_TYPE type =
      engine::Random::value() < _infantryChanse ? ENEMY_TYPE::INFANTRY : ENEMY_TYPE::HEAVY_INFANTRY;
  // If the spawner gives back no JumpEnemy, nobody appears, but the drop is still played and
  // counted.
  if (auto* walker = dynamic_cast<JumpEnemy*>(Enemies::DescentEnemy(type)))
    walker->Appearance(true, position);
  PlaySound(dropSound);
  _time = 0;
  Play(PILOT_ANIM::ATTACK);
  _phase = PILOT_PHASE::DESCENT;
  // What is left here decides between flying on and escaping, and is also the number PayDescent
  // pays for.
  _descentCount -= 1;
}

void PilotBase::StartEscape() {
  _startEscapePosition = transform().position();
  _startEscapeVelocity = {-1.5f * _speed * CONST::CELL_SIZE.x, 0, 0};
  _time = 0;
  Play(PILOT_ANIM::MOVE);
  _phase = PILOT_PHASE::ESCAPE;
}

void PilotBase::StartMove() {
  _phase = PILOT_PHASE::MOVE;
  _time = 0;
  Play(PILOT_ANIM::MOVE);
}

void PilotBase::PayDescent() {
  // The paratroopers that will not come are paid once, whether the plane is downed or retires
  // (a plane downed just before the win would otherwise be paid again by its retreat).
  if (_descentPaid) return;
  _descentPaid = true;
  // A plane with three marked slots that has dropped one pays for the other two.
  if (_descentCount > 0)
    GameLogic::AddPoints(_descentCount * CONST::DESCENT_DEATH_POINTS, "KILL DESCENT");
}

void PilotBase::StartDeath(bool burn) {
  BaseEnemy::StartDeath(burn);
  _startDeathPosition = transform().position();
  // The fall starts with the plane's level flying speed, so it carries on to the left while it
  // drops.
  _startDeathVelocity = {-_speed * CONST::CELL_SIZE.x, 0, 0};
  _time = 0;
  _phase = PILOT_PHASE::DEATH_START;
  Play(PILOT_ANIM::DEATH_START);
  PayDescent();
}

void PilotBase::StartRetire() {
  BaseEnemy::StartRetire();
  PayDescent();
}

// The drawing faces left, so flying straight left gives 0 degrees, and moving equally left and
// down gives 45, which points the nose down. Movement to the right leaves the angle as it was.
void PilotBase::SetRotation(engine::Vec3 velocity) {
  if (velocity.x > 0) return;
  transform().SetLocalEulerAngles(
      {0, 0, std::atan2(-velocity.y, -velocity.x) * engine::mathf::kRad2Deg});
}

// --- The phase machine.

void PilotBase::PhaseUpdate() {
  const float dt = time().deltaTime;
  switch (_phase) {
    case PILOT_PHASE::NO:
      return;
    case PILOT_PHASE::DESCENT:
      if (_time > Length(PILOT_ANIM::ATTACK)) {
        // Once the last paratrooper is out the plane climbs away instead of crossing the rest of
        // the field.
        if (_descentCount > 0) {
          StartMove();
        } else {
          StartEscape();
        }
      }
      FlightStep(dt);
      return;
    case PILOT_PHASE::MOVE:
      FlightStep(dt);
      return;
    case PILOT_PHASE::DEATH_START:
      if (_time > Length(PILOT_ANIM::DEATH_START)) {
        // _time is not cleared here, unlike at other changes of phase: FallStep measures its curve
        // from the start of the death, and a reset would throw the plane back to where it was hit.
        _phase = PILOT_PHASE::DEATH_LOOP;
        Play(PILOT_ANIM::DEATH_LOOP);
      }
      FallStep();
      return;
    case PILOT_PHASE::DEATH_LOOP:
      FallStep();
      return;
    case PILOT_PHASE::ESCAPE:
      EscapeStep();
      return;
  }
}

void PilotBase::FlightStep(float dt) {
  engine::Vec3 p = transform().position();
  p.x -= _speed * dt * CONST::CELL_SIZE.x * GetCoef();
  transform().SetPosition(p);
  // Past column -2 the plane is gone, and the return keeps it from dropping anyone or being
  // reported in the same step.
  if (p.x < PathClass::XToCellCenterX(-2)) {
    world().Destroy(object());
    return;
  }
  // One drop slot a frame at most: a plane moves far less than a cell in a frame, and a
  // retiring plane's climb does not move it out of the slot it is in.
  if (d_num > 0 && p.x > PathClass::XToCellCenterX(d_num + 2.25f) &&
      p.x < PathClass::XToCellCenterX(d_num + 3.25f)) {
    // A retiring plane leaves at the next slot window it meets and drops nobody.
    if (_retireStarted) {
      StartEscape();
    } else {
      // With d_num at 6 the window runs from column 8.25 to 9.25; the count falls to 5 and slot 5
      // is looked up. The next window, 7.25 to 8.25, joins on directly, so slots are taken from
      // right to left.
      d_num -= 1;
      if (descentPosition[static_cast<size_t>(d_num)]) StartDescent(d_num);
    }
  }
  if (!wasView && p.x < PathClass::XToCellCenterX(11)) {
    wasView = true;
    GameLogic::ViewEnemy(typeid(*this));
  }
}

void PilotBase::FallStep() {
  const engine::Vec3 old = transform().position();
  // The whole curve is worked out anew from the start of the fall. The gravity term grows with the
  // square of the time: at 2 s it is half of GRAVITY times the cell height.
  const engine::Vec3 p = _startDeathPosition + _startDeathVelocity * _time +
                         CONST::GRAVITY * (0.125f * _time * _time * CONST::CELL_SIZE.y);
  transform().SetPosition(p);
  SetRotation(p - old);
  // Reaching row 9 removes the plane without a blast, and this is tested before any collision.
  if (p.y <= PathClass::YToCellCenterY(9)) {
    world().Destroy(object());
    return;
  }
  const float r = CONST::CELL_RADIUS;
  // The test circle sits 0.2 radii ahead of the plane's centre, on the side it is flying towards.
  const Orvex::Circle circle({p.x - 0.2f * r, p.y}, 0.4f * r);
  if (!IsCollisionCircleEnemy(circle).isExist) return;
  Boom::Show(p, CONST::RED_BARON_DAMAGE_RADIUS * r, CONST::RED_BARON_DAMAGE, true, kCrashBlast,
             true);
  CameraDebug::Shake(kCrashShake);
  world().Destroy(object());
}

void PilotBase::EscapeStep() {
  const engine::Vec3 old = transform().position();
  // Gravity is taken away here instead of added, so the path bends upwards, until the plane passes
  // row -2 and is removed.
  const engine::Vec3 p = _startEscapePosition + _startEscapeVelocity * _time -
                         CONST::GRAVITY * (0.05f * _time * _time * CONST::CELL_SIZE.y);
  transform().SetPosition(p);
  SetRotation(p - old);
  if (p.y >= PathClass::YToCellCenterY(-2)) world().Destroy(object());
}

// --- Damage and effects.

float PilotBase::GetCoef() {
  // A slow-down halves the speed in level flight only; the fall and the escape do not use this
  // factor.
  const bool flying = _phase == PILOT_PHASE::MOVE || _phase == PILOT_PHASE::DESCENT;
  return flying && slowed() ? 0.5f : 1;
}

void PilotBase::ApplyDamage(float value, bool burn) {
  // Ignoring hits on a plane with no health left also keeps the achievement below from being
  // counted twice for it.
  if (_health <= 0 || _isEating) return;
  if (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE) return;
  // Read before the hit, because what counts is whether the plane was slowed when the blow landed,
  // whatever its death does to that state.
  const bool wasSlowed = slowed();
  BaseEnemy::ApplyDamage(value, burn);
  if (wasSlowed && _health <= 0) Kelto_Progress::IncParam(ACHIEVEMENT::PILOT_SLOW);
}

bool PilotBase::Slowdown(float time) {
  if (_phase >= PILOT_PHASE::DEATH_START) return false;
  return BaseEnemy::Slowdown(time);
}

void PilotBase::Poison(float time) {
  if (_phase > PILOT_PHASE::DESCENT) return;
  BaseEnemy::Poison(time);
}

float PilotBase::ClipSpeedOf(PILOT_ANIM clip) const {
  if (const engine::Animation* player = anim.get())
    if (const engine::AnimationState* state = player->State(_animName[static_cast<size_t>(clip)]))
      return state->speed;
  return 1;
}

void PilotBase::SetClipSpeeds(float mov, float at) {
  engine::Animation* player = anim.get();
  if (!player) return;
  if (engine::AnimationState* state = player->State(_animName[0])) state->speed = mov;
  if (engine::AnimationState* state = player->State(_animName[1])) state->speed = at;
}

void PilotBase::SetSlowdownEffect() {
  // The normal speeds are saved once, before the first halving. Saving them at each slow-down
  // would take a halved speed as normal: 1 would become 0.5, then 0.25.
  if (!_animSpeed)
    _animSpeed =
        std::array<float, 2>{ClipSpeedOf(PILOT_ANIM::MOVE), ClipSpeedOf(PILOT_ANIM::ATTACK)};
  BaseEnemy::SetSlowdownEffect();
  SetClipSpeeds((*_animSpeed)[0] * 0.5f, (*_animSpeed)[1] * 0.5f);
}

void PilotBase::SetDefaultEffect() {
  BaseEnemy::SetDefaultEffect();
  // A plane that was never slowed has nothing saved, and its clips are left alone.
  if (_animSpeed) SetClipSpeeds((*_animSpeed)[0], (*_animSpeed)[1]);
}

bool PilotBase::CanEat() {
  return BaseEnemy::CanEat() && _phase < PILOT_PHASE::DEATH_START;
}

void PilotBase::StartEat() {
  BaseEnemy::StartEat();
  // Stops the current clip at its present frame while the plane is being eaten; a negative
  // _currentAnim means there is no clip to stop.
  if (engine::Animation* player = anim.get())
    if (_currentAnim >= 0)
      if (engine::AnimationState* state =
              player->State(_animName[static_cast<size_t>(_currentAnim)]))
        state->speed = 0;
}
