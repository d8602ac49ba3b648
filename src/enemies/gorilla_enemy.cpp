/*
 * Moves a gorilla through its visit as a phase machine whose phase values double as clip indices.
 * PhaseUpdate works out the position from the share of the current clip that has run, and at the
 * clip's end hands over to NextPhase, which picks the following phase. `_startPosition` anchors
 * the leaps, hops and falls, so it has to be set along with the phase that reads it. `_target`
 * chooses the bag and the landing row, and its leave value turns the CHANGE hop into the way out.
 */
#include "enemies/gorilla_enemy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_depth_sort.h"
#include "enemies/liana.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/base_ammo.h"
#include "forces/fertilizer.h"
#include "screens/camera_debug.h"

using PHASE = GORILLA_PHASE;

namespace {

// Phase values index both `_animName` and `animLength`, so the enum and the name table must keep
// the same order.
constexpr int Index(PHASE phase) {
  return static_cast<int>(phase);
}

// The liana's pendulum, in cell radii, and its widest swing.
constexpr float kSwingRadius = 10;
constexpr float kSwingAngle = std::numbers::pi_v<float> / 3;
// The rope's drop, in cell heights.
constexpr float kRopeHeight = 6;
// The column every leap and hop ends on, and the lift of a hop in cell heights.
constexpr float kBagColumn = 2.25f;
// The hop adds a * (1 - a) * 3 cell heights, so its real peak, at a = 0.5, is 0.75 of a cell
// height above the straight line.
constexpr float kHopLift = 3;
// Seconds the camera shakes at a landing.
constexpr float kLandingShake = 0.5f;

// Path cells give only x and y here; the depth is put back so that moving does not change the
// drawing order.
engine::Vec3 AtDepth(engine::Vec3 p, float z) {
  return {p.x, p.y, z};
}

}  // namespace

const std::vector<std::string> GorillaEnemy::_animName{
    "mov",      "jump_start", "jump_end", "change", "spc_start", "spc_loop",
    "at_start", "at_end",     "death",    "death2", "death_loop"};

// --- The kind.

int GorillaEnemy::MoveCount() const {
  return _isBig ? CONST::GORILLA_BIG_MOVE_COUNT : CONST::GORILLA_MOVE_COUNT;
}

int GorillaEnemy::DeathPoints() const {
  return _isBig ? CONST::BIG_GORILLA_DEATH_POINTS : CONST::GORILLA_DEATH_POINTS;
}

const char* GorillaEnemy::PointsReason() const {
  return _isBig ? "KILL BIG GORILLA" : "KILL GORILLA";
}

// --- Set-up and entry.

void GorillaEnemy::Init() {
  // The lengths come first, since the kind is read from them. A missing player leaves them all 0,
  // which makes a small gorilla.
  engine::Animation* player = anim.get();
  animLength.assign(_animName.size(), 0);
  for (size_t i = 0; i < _animName.size(); ++i)
    animLength[i] = player ? player->ClipLength(_animName[i]) : 0;
  _isBig = animLength[Index(PHASE::SPECIAL_START)] > 0;
  _health = _healthMax = _isBig ? CONST::GORILLA_BIG_HEALTH : CONST::GORILLA_HEALTH;
  // A harder game brings the gorilla in faster.
  const int complexity = Kelto_Progress::complexity(GameLogic::levelLocationNumber());
  // Complexity -2 gives row 0 and complexity 0 gives row 2; values beyond the table use its
  // nearest end.
  const int row =
      std::clamp(complexity + 2, 0, static_cast<int>(CONST::OTHER_SPEED_MUL.size()) - 1);
  const float natural = animLength[Index(PHASE::MOVE)];
  // Clock and picture are changed together: with a factor of 1.25, a clip of 1 second counts as
  // 0.8 seconds and plays at speed 1.25. Changing only one would let the swing and its clip drift
  // apart.
  const float length = natural / CONST::OTHER_SPEED_MUL[row];
  animLength[Index(PHASE::MOVE)] = length;
  if (player && length > 0)
    if (engine::AnimationState* state = player->State(_animName[Index(PHASE::MOVE)]))
      state->speed = natural / length;
}

void GorillaEnemy::Appearance() {
  const float s = CONST::CHARACTER_SIZE_MULTIPLIER;
  transform().SetLocalScale(transform().localScale() * s);
  // Only a waiting place: the first PhaseUpdate in MOVE puts it on its swing or rope and keeps
  // just the depth.
  transform().SetPosition({20, 0, 0});
  // Paired with the RemoveFly in OnRemove.
  EnemyDepthSort::AddFly(&object());
  StartMove();
}

void GorillaEnemy::StartMove() {
  _time = 0;
  _phase = PHASE::MOVE;
  // A factor of 0 or less would keep it on its liana for good; it swings in at its own pace.
  const float scale = speedScale > 0 ? speedScale : 1;
  // Halves go to the even neighbour; a tiny factor cannot make the count overflow.
  const float loops = std::nearbyint(static_cast<float>(MoveCount()) / scale);
  // The total stays fixed as the divisor of the swing while the other count runs down. At least
  // one loop is kept, so a large speed scale still gives an entry.
  _moveLoopTotalCount = _moveLoopCount = static_cast<int>(std::clamp(loops, 1.0f, 1000.0f));
  Play(PHASE::MOVE);
}

void GorillaEnemy::OnRemove() {
  BaseEnemy::OnRemove();
  EnemyDepthSort::RemoveFly(&object());
}

// --- Queries.

Orvex::Box GorillaEnemy::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  // While it hangs the box is wider and taller: one radius by 1.8, against 0.8 by 1.2 afterwards.
  if (_phase == PHASE::MOVE)
    return Orvex::Box({p.x - 0.5f * r, p.y}, {p.x + 0.5f * r, p.y + 1.8f * r});
  return Orvex::Box({p.x - 0.4f * r, p.y}, {p.x + 0.4f * r, p.y + 1.2f * r});
}

// The order of the enum matters here: everything before ATTACK_END can be hit. The hop off the
// field shares CHANGE with the hop between bags, so only the target tells it apart.
bool GorillaEnemy::CanCollide() {
  return BaseEnemy::CanCollide() && _phase < PHASE::ATTACK_END && _target < kLeave;
}

// The column is fixed and the row follows the target: row 4 for the upper bag, row 6 for the
// lower.
bool GorillaEnemy::PumpkinCollide(const Node& node) {
  return _phase > PHASE::JUMP_START && node.x == 2 && node.y == 2 * _target + 4;
}

// Drumming still counts as edible, because the special phases come before ATTACK_START in the
// enum.
bool GorillaEnemy::CanEat() {
  return BaseEnemy::CanEat() && _phase < PHASE::ATTACK_START;
}

// Answers 0 for a phase outside the table, such as NO, so callers need no range check of their
// own.
float GorillaEnemy::PhaseLength() const {
  const int i = Index(_phase);
  return i >= 0 && i < static_cast<int>(animLength.size()) ? animLength[i] : 0;
}

// --- Phases started from outside.

void GorillaEnemy::StartAttack() {
  // A retreat may have begun during the hop to the bag, so it is tested again here.
  if (_retireStarted) {
    StartEscape();
    return;
  }
  const float z = transform().position().z;
  // Snaps onto the bag's cell, since the last frame of a leap or hop stops a little short of its
  // goal.
  SetPosition(AtDepth(PathClass::XYToCellBottom(kBagColumn, 2.0f * _target + 4), z));
  _startPosition = transform().position();
  // The big gorilla reaches ATTACK_START only through the drumming; NextPhase leads it there.
  if (_isBig) {
    _phase = PHASE::SPECIAL_START;
    Play(PHASE::SPECIAL_START);
    PlaySound(specSound);
  } else {
    _phase = PHASE::ATTACK_START;
    Play(PHASE::ATTACK_START);
  }
}

// Uses the same CHANGE phase as the hop between bags. With target 2 the goal row is 3 * 2 + 3 = 9,
// and NextPhase then removes the gorilla instead of attacking.
void GorillaEnemy::StartEscape() {
  _target = kLeave;
  _phase = PHASE::CHANGE;
  _startPosition = transform().position();
  Play(PHASE::CHANGE);
}

void GorillaEnemy::StartDeath(bool burn) {
  BaseEnemy::StartDeath(burn);
  GameLogic::AddPoints(DeathPoints(), PointsReason());
  // The old phase has to be read before it is overwritten: a gorilla still hanging has its own
  // death clip.
  _phase = _phase == PHASE::MOVE ? PHASE::DEATH_START_2 : PHASE::DEATH_START;
  _startPosition = transform().position();
  // The fall is computed from the time since death, so the clock must start at 0.
  _time = 0;
  Play(_phase);
  // Brought down off its liana by a stone of the rockfall.
  if (ReleaseLiana() && BaseAmmo::ammo == kRockfallAmmoId)
    Kelto_Progress::IncParam(ACHIEVEMENT::CUT_LIANE);
}

void GorillaEnemy::StartRetire() {
  // Its points come once, with its death or with this retreat, whichever is first.
  const bool counted = _killReported;
  BaseEnemy::StartRetire();
  if (!counted) GameLogic::AddPoints(DeathPoints(), PointsReason());
}

// Stops the clip that is playing and lets the liana go, so it does not stay tied to an eaten
// gorilla.
void GorillaEnemy::StartEat() {
  BaseEnemy::StartEat();
  if (engine::Animation* player = anim.get())
    if (_currentAnim >= 0)
      if (engine::AnimationState* state = player->State(_animName[_currentAnim])) state->speed = 0;
  ReleaseLiana();
}

// The handle is cleared before anything else, so a second call finds nothing and answers false.
// StartDeath relies on that answer to know the gorilla was still hanging.
bool GorillaEnemy::ReleaseLiana() {
  Liana* piece = liana.get();
  liana.reset();
  if (!piece) return false;
  piece->object().SetParent(object().parent(), true);
  piece->SetEnabled(true);
  return true;
}

// --- The per-frame step.

void GorillaEnemy::SetPosition(engine::Vec3 p) {
  transform().SetPosition(p);
}

void GorillaEnemy::Die() {
  if (!object().destroyRequested()) world().Destroy(object());
}

void GorillaEnemy::PhaseUpdate() {
  if (_phase == PHASE::NO) return;
  const float length = PhaseLength();
  // The overshoot is carried into the next phase: 0.53 seconds on a clip of 0.5 leaves 0.03. One
  // phase ends per call, and the position waits for the next one.
  if (_time >= length) {
    if (_phase == PHASE::DEATH_START || _phase == PHASE::DEATH_START_2) {
      // The fall goes on from where it is: the clock is not reset.
      _phase = PHASE::DEATH_LOOP;
      // The fall formula needs the whole time since death, so only the clip restarts here.
      PlayAnim(Index(PHASE::DEATH_LOOP), 0);
      return;
    }
    if (_phase != PHASE::DEATH_LOOP) {
      _time -= length;
      NextPhase();
      return;
    }
  }
  const float a = length > 0 ? _time / length : 1;
  const float r = CONST::CELL_RADIUS;
  const float h = CONST::CELL_SIZE.y;
  const float z = transform().position().z;
  switch (_phase) {
    case PHASE::MOVE: {
      // Falls evenly from 1 to 0 over all loops. With 4 loops the first runs from 4/4 to 3/4 and
      // the last from 1/4 to 0, so nothing jumps between loops.
      const float s = (static_cast<float>(_moveLoopCount) - a) /
                      static_cast<float>(std::max(1, _moveLoopTotalCount));
      if (_isBig) {
        SetPosition(
            AtDepth(PathClass::XYToCellBottom(3, 4) + engine::Vec3(0, kRopeHeight * s * h, 0), z));
      } else {
        // At s = 1 the angle is 60 degrees, which puts it 8.66 radii right of and 5 radii above
        // the end point; at s = 0 it hangs exactly there, upright.
        const float phi = s * kSwingAngle;
        const engine::Vec3 swing{std::sin(phi), 1 - std::cos(phi), 0};
        SetPosition(AtDepth(PathClass::XYToCellBottom(5, 4) + swing * (kSwingRadius * r), z));
        transform().SetLocalEulerAngles({0, 0, phi * 180 / std::numbers::pi_v<float>});
      }
      break;
    }
    case PHASE::JUMP_START: {
      const engine::Vec3 goal = AtDepth(PathClass::XYToCellBottom(kBagColumn, 4), _startPosition.z);
      SetPosition(_startPosition * (1 - a) + goal * a);
      break;
    }
    case PHASE::CHANGE: {
      // Row 3 * 1 + 3 = 6 is the lower bag's, and row 9 is the way out.
      const engine::Vec3 goal =
          AtDepth(PathClass::XYToCellBottom(kBagColumn, 3.0f * _target + 3), _startPosition.z);
      SetPosition(_startPosition * (1 - a) + goal * a +
                  engine::Vec3(0, a * (1 - a) * kHopLift * h, 0));
      break;
    }
    case PHASE::DEATH_START:
    case PHASE::DEATH_START_2:
    case PHASE::DEATH_LOOP:
      // Free fall from the place of death, with gravity measured in cell heights; the gorilla is
      // removed once it reaches the centre of row 9.
      SetPosition(_startPosition + CONST::GRAVITY * (0.5f * h * _time * _time));
      if (transform().position().y <= PathClass::YToCellCenterY(9)) Die();
      break;
    default:
      break;
  }
}

void GorillaEnemy::NextPhase() {
  switch (_phase) {
    case PHASE::MOVE:
      if (--_moveLoopCount > 0) {
        Play(PHASE::MOVE);
        break;
      }
      // Read before the liana goes and the phase changes, because the leap is blended from this
      // point.
      _startPosition = transform().position();
      // It lets go and stands upright for the leap.
      transform().SetLocalEulerAngles({0, 0, 0});
      _phase = PHASE::JUMP_START;
      Play(PHASE::JUMP_START);
      ReleaseLiana();
      break;
    case PHASE::JUMP_START:
      SetPosition(
          AtDepth(PathClass::XYToCellBottom(kBagColumn, 2.0f * _target + 4), _startPosition.z));
      _startPosition = transform().position();
      _phase = PHASE::JUMP_END;
      Play(PHASE::JUMP_END);
      CameraDebug::Shake(kLandingShake);
      PlaySound(jumpEndSound);
      break;
    case PHASE::JUMP_END:
      if (_retireStarted) {
        // With both bags left a coin decides. With none left it still hops to the lower one, and
        // the end of CHANGE then sends it away.
        StartEscape();
      } else if (Fertilizer::CanAttack(0) &&
                 (!Fertilizer::CanAttack(1) || engine::Random::value() < 0.5f)) {
        _target = 0;
        StartAttack();
      } else {
        _target = 1;
        _phase = PHASE::CHANGE;
        _startPosition = transform().position();
        Play(PHASE::CHANGE);
      }
      break;
    case PHASE::CHANGE:
      // The leave test must come first; otherwise a leaving gorilla would start its escape again
      // after each hop.
      if (_target == kLeave)
        Die();
      else if (_retireStarted || !Fertilizer::CanAttack(1))
        StartEscape();
      else
        StartAttack();
      break;
    case PHASE::SPECIAL_START:
      // The first loop is already playing when the count is set, so a count of 5 gives five loops:
      // four repeats and then the blow.
      _specialLoopCount = CONST::GORILLA_SPECIAL_LOOP_COUNT;
      _phase = PHASE::SPECIAL_LOOP;
      Play(PHASE::SPECIAL_LOOP);
      break;
    case PHASE::SPECIAL_LOOP:
      if (--_specialLoopCount > 0) {
        Play(PHASE::SPECIAL_LOOP);
      } else {
        _phase = PHASE::ATTACK_START;
        Play(PHASE::ATTACK_START);
      }
      break;
    case PHASE::ATTACK_START:
      Fertilizer::MakeDamage(_target);
      // The base's step is named outright, because the gorilla's own StartAttack would begin the
      // attack all over again.
      BaseEnemy::StartAttack();
      _phase = PHASE::ATTACK_END;
      Play(PHASE::ATTACK_END);
      break;
    case PHASE::ATTACK_END:
      StartEscape();
      break;
    case PHASE::DEATH_START:
    case PHASE::DEATH_START_2:
      _phase = PHASE::DEATH_LOOP;
      Play(PHASE::DEATH_LOOP);
      break;
    default:
      break;
  }
}
