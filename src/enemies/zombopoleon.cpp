/*
 * Runs a boss as a clock-driven phase machine: PhaseUpdate lets a phase last as long as its clip,
 * and NextPhase picks the successor and plays it. The cycle is reload start, a drawn number of
 * reload loops, reload end, then a special or an attack, and back to reload. _specialCount decides
 * when an attack is due, and _charged whether the ball part is visible. Init has to come first, as
 * it reads the clip lengths and fills both counters. Death leaves the cycle for a last phase,
 * whose end reports the battle over.
 */
#include "enemies/zombopoleon.h"

#include <algorithm>
#include <cmath>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "enemies/enemy_effect.h"
#include "enemies/zombopoleon_bullet.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "screens/camera_debug.h"

using P = ZOMBOPOLEON_PHASE;

// Indexed by the number of the phase, so the order must match ZOMBOPOLEON_PHASE.
const std::vector<std::string> Zombopoleon::_animName{
    "idle_start", "idle_loop", "idle_end",  "idle2",   "idle4", "idle3_start", "idle3_end",
    "at_start",   "at_end",    "at2_start", "at2_end", "death", "retire"};

namespace {

constexpr float kShake = 0.5f;

}  // namespace

// Maps u from 0 to 1 onto whole numbers from the minimum to the maximum, both included. Were they
// 2 and 4, u = 0.5 would give floor(1.5) = 1 and so 3 loops. The clamp catches u = 1, which would
// otherwise land one past the maximum.
int Zombopoleon::ReloadLoops(float u) {
  const int span = static_cast<int>(CONST::ZOMBOPOLEON_RELOAD_MAX - CONST::ZOMBOPOLEON_RELOAD_MIN);
  return static_cast<int>(CONST::ZOMBOPOLEON_RELOAD_MIN) +
         std::clamp(static_cast<int>(std::floor(u * (span + 1))), 0, span);
}

// --- Set-up.

void Zombopoleon::Init() {
  // A clip the figure lacks keeps length 0, so its phase is passed at the next update.
  animLength.assign(_animName.size(), 0);
  if (engine::Animation* player = anim.get()) {
    for (size_t i = 0; i < _animName.size(); ++i)
      if (const engine::AnimationState* state = player->State(_animName[i]))
        animLength[i] = state->length();
  }
  _specialCount = CONST::ZOMBOPOLEON_SPECIAL;
  _reloadLoopCount = ReloadLoops(engine::Random::value());
  NextPhase();
}

float Zombopoleon::PhaseLength(ZOMBOPOLEON_PHASE phase) const {
  const auto i = static_cast<size_t>(phase);
  // A negative phase number becomes a huge size_t and fails this test too, giving length 0.
  return i < animLength.size() ? animLength[i] : 0;
}

Orvex::Box Zombopoleon::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - r, p.y}, {p.x + 0.2f * r, p.y + 2 * r});
}

// --- The phase machine.

void Zombopoleon::PhaseUpdate() {
  if (!_over) {
    const float length = PhaseLength(_phase);
    if (_time >= length) {
      // Carries the excess into the next phase instead of dropping it: a 1 s clip left at 1.03 s
      // starts its successor at 0.03 s.
      _time -= length;
      NextPhase();
    }
  }
  ShowBall();
}

void Zombopoleon::ShowBall() {
  engine::Object* part = ball.get();
  if (!part) return;
  // The part is scaled to nothing while _charged is set and back to full size when it is cleared.
  const float s = _charged ? 0.0f : 1.0f;
  part->transform().SetLocalScale({s, s, s});
}

void Zombopoleon::StartReload() {
  _phase = P::RELOAD_START;
}

void Zombopoleon::ReloadLoop() {
  _charged = true;
  _phase = P::RELOAD_LOOP;
}

ZOMBOPOLEON_PHASE Zombopoleon::StartSpecial(float u) {
  // Splits u into near-equal thirds: two plain specials and the missed shot, which also starts the
  // sparkle.
  if (u < 0.3333f) {
    PlaySound(sounds[0]);
    return P::SPECIAL_1;
  }
  if (u < 0.6666f) {
    PlaySound(sounds[2]);
    return P::SPECIAL_2;
  }
  if (EnemyEffect* sparkle = stars.get()) sparkle->Play();
  PlaySound(sounds[1]);
  return P::ATTACK_MISS_START;
}

ZOMBOPOLEON_PHASE Zombopoleon::ReloadEnd() {
  const float u = engine::Random::value();
  // A counter of 3 would give two specials and then an attack, after which it is refilled.
  if (--_specialCount > 0) return StartSpecial(u);
  _specialCount = CONST::ZOMBOPOLEON_SPECIAL;
  if (u >= 0.5f) return P::ATTACK_2_START;
  if (EnemyEffect* sparkle = stars.get()) sparkle->Play();
  return P::ATTACK_1_START;
}

void Zombopoleon::NextPhase() {
  // Must come before the choice below, since ReloadEnd may start the sparkle again for the new
  // phase.
  if (EnemyEffect* sparkle = stars.get()) sparkle->Stop(true);
  P next = P::RELOAD_START;
  switch (_phase) {
    case P::NO:
    case P::SPECIAL_1:
    case P::SPECIAL_2:
      // Leaves `next` at RELOAD_START, the way back into the cycle.
      break;
    case P::RELOAD_START:
      next = P::RELOAD_LOOP;
      _charged = true;
      break;
    case P::RELOAD_LOOP:
      // The first loop was entered from RELOAD_START, so a count of 3 plays three loops in all.
      if (--_reloadLoopCount > 0) {
        next = P::RELOAD_LOOP;
        break;
      }
      _reloadLoopCount = ReloadLoops(engine::Random::value());
      next = P::RELOAD_END;
      break;
    case P::RELOAD_END:
      next = ReloadEnd();
      break;
    case P::ATTACK_MISS_START:
      next = Miss();
      break;
    case P::ATTACK_MISS_END:
      _charged = false;
      next = P::SPECIAL_2;
      PlaySound(sounds[2]);
      break;
    case P::ATTACK_1_START:
      Shot();
      next = P::ATTACK_1_END;
      break;
    case P::ATTACK_2_START:
      Shot();
      next = P::ATTACK_2_END;
      break;
    case P::ATTACK_1_END:
    case P::ATTACK_2_END:
      _charged = false;
      break;
    case P::DEATH:
    case P::RETIRE:
      // Stops PhaseUpdate from advancing, so the end of the battle is reported once; the return
      // leaves the last clip in place.
      _over = true;
      GameLogic::GameOver(true);
      return;
    default:
      break;
  }
  _phase = next;
  // Starts the clip at the leftover time, keeping it in step with the phase clock.
  PlayAnim(static_cast<int>(next), _time);
}

// --- Shots.

ZombopoleonBullet* Zombopoleon::MakeBall() {
  if (!bullet) return nullptr;
  const EnemyEffect* muzzle = boomFx.get();
  // The ball appears at the muzzle effect, or at the boss's own position without one.
  const engine::Vec3 at = muzzle ? muzzle->transform().position() : transform().position();
  engine::Object& made = world().Instantiate(bullet, object().parent(), at);
  return made.GetComponent<ZombopoleonBullet>();
}

void Zombopoleon::Shot() {
  PlaySound(boomSound);
  if (EnemyEffect* muzzle = boomFx.get()) muzzle->Play();
  if (ZombopoleonBullet* ball = MakeBall()) ball->Shot();
}

ZOMBOPOLEON_PHASE Zombopoleon::Miss() {
  if (ZombopoleonBullet* ball = MakeBall()) ball->Fall();
  // Without an ending clip for the miss, the boss goes straight back to reloading.
  return PhaseLength(P::ATTACK_MISS_END) > 0 ? P::ATTACK_MISS_END : P::RELOAD_START;
}

// --- Damage, wear and the fall.

void Zombopoleon::ApplyDamage(float value, bool burn) {
  DefaultBoss::ApplyDamage(value, burn);
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  // One hit advances the wear by one step at most, even if it passes both thresholds; the next hit
  // takes the second step.
  if (_dmg < 2 && _health / _healthMax < _percent[_dmg]) {
    ++_dmg;
    if (FigureRenderer* drawing = smr.get()) drawing->textureOffset.x += 0.25f;
  }
}

void Zombopoleon::Death() {
  CameraDebug::Shake(kShake);
  // Whether the boss dies or retires depends on the location and level; both phases end in the
  // same game-over branch of NextPhase.
  const bool dies = CONST::MUST_BOSS_DIE(BOSS_TYPE::ZOMBOPOLEON, GameLogic::locationNumber(),
                                         GameLogic::levelNumber());
  _phase = dies ? P::DEATH : P::RETIRE;
  PlayAnim(static_cast<int>(_phase), _time);
}
