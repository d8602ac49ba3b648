/*
 * Runs the King as a chain of clips: PhaseUpdate waits until _time reaches the length of the
 * current phase's clip, NextPhase chooses what follows, and SetPhase stores that phase and starts
 * its clip. Init measures the clips and fills the countdowns before its own NextPhase call takes
 * the King from NO to IDLE. ApplyDamage works beside this chain: it either breaks into the current
 * phase at once or leaves _wasWounded for NextPhase to act on. On the intro, mustFall keeps the
 * King out of play from OnFirstFrame until OnActivate starts FALL.
 */
#include "enemies/king_boss.h"

#include <algorithm>
#include <cmath>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/path_class.h"
#include "enemies/king_bullet.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "forces/effect_burst.h"
#include "screens/camera_debug.h"

// Both sets are filled by position, so their values must stay in the order of the fields of
// Numbers; several neighbours share a type, and a swap would still compile.
const KingBoss::Numbers KingBoss::kNormal{CONST::KING_IDLE_MIN,         CONST::KING_IDLE_MAX,
                                          CONST::KING_SPECIAL,          CONST::KING_AIM_COUNT,
                                          CONST::KING_DEATH_LOOP_COUNT, CONST::KING_WOUND_PERCENT,
                                          CONST::KING_MISS_PERCENT,     CONST::KING_SHOT_CHANCE};
const KingBoss::Numbers KingBoss::kIntro{
    CONST::INTRO_KING_IDLE_MIN,         CONST::INTRO_KING_IDLE_MAX,
    CONST::INTRO_KING_SPECIAL,          CONST::INTRO_KING_AIM_COUNT,
    CONST::INTRO_KING_DEATH_LOOP_COUNT, CONST::INTRO_KING_WOUND_PERCENT,
    CONST::INTRO_KING_MISS_PERCENT,     CONST::INTRO_KING_SHOT_CHANCE};

// A phase's number is the index into this list and into animLength, so the order must follow
// KING_PHASE from IDLE to FALL.
const std::vector<std::string> KingBoss::_animName{
    "idle",         "idle2",       "idle3",        "idle4",        "spc",
    "attack_start", "attack_loop", "attack_end1a", "attack_end1b", "attack_end2",
    "death_start",  "death_end",   "retire",       "idle"};

namespace {

// The fall-in's puff, brought a little toward the camera.
constexpr int kLandingEffect = 2;
constexpr float kPuffTowardCamera = 0.33f;
constexpr float kShake = 0.5f;

}  // namespace

const KingBoss::Numbers& KingBoss::Mode() {
  return GameLogic::locationNumber() < 0 ? kIntro : kNormal;
}

// With idleMin 2 and idleMax 4 the span is 3: u = 0.5 gives 2 + floor(1.5) = 3. A draw of exactly
// 1 would give 5, which the clamp brings back to 4.
int KingBoss::IdleLoops(const Numbers& mode, float u) {
  const int span = mode.idleMax - mode.idleMin + 1;
  return mode.idleMin + std::clamp(static_cast<int>(std::floor(span * u)), 0, span - 1);
}

// --- Set-up.

void KingBoss::Init() {
  // A clip the figure lacks keeps length 0, so PhaseUpdate leaves its phase at the next update
  // instead of waiting on it.
  animLength.assign(_animName.size(), 0);
  if (engine::Animation* player = anim.get()) {
    for (size_t i = 0; i < _animName.size(); ++i)
      if (const engine::AnimationState* state = player->State(_animName[i]))
        animLength[i] = state->length();
  }
  const Numbers& mode = Mode();
  _idleLoopCount = IdleLoops(mode, engine::Random::value());
  _specialCount = mode.special;
  _aimCount = mode.aimCount;
  _deathLoopCount = mode.deathLoopCount;
  NextPhase();
}

void KingBoss::OnFirstFrame() {
  DefaultBoss::OnFirstFrame();
  if (GameLogic::locationNumber() >= 0) return;
  mustFall = true;
  _collider = Orvex::Box::zero;
  // Disabling is what makes the later enabling call OnActivate with mustFall set; an activation
  // before this point finds the flag clear and does nothing.
  SetEnabled(false);
  transform().SetPosition(transform().position() + engine::Vec3(0, kHiddenHeight, 0));
}

void KingBoss::OnActivate() {
  if (!mustFall) return;
  mustFall = false;
  _time = 0;
  // FALL is entered directly rather than through NextPhase, with _time at zero, so that the drop
  // starts at its full height.
  SetPhase(KING_PHASE::FALL, 0);
  Place(kFallRows);
}

float KingBoss::PhaseLength(KING_PHASE phase) const {
  // NO is -1 and turns into a huge index here, so the size check gives it length 0 as well.
  const auto i = static_cast<size_t>(phase);
  return i < animLength.size() ? animLength[i] : 0;
}

// --- Collision: none while it waits hidden for its fall.

Orvex::Box KingBoss::_GetCollider() {
  if (mustFall) return Orvex::Box::zero;
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  // Sizes are in cell radii, measured from the King's foot point. The right side stays at 0.4,
  // while the height and the left reach follow the pose: in WOUND the box goes 1.5 to the left and
  // 2.1 up, against 0.7 and 1.8 by default.
  float h = 1.8f;
  float left = 0.7f;
  switch (_phase) {
    case KING_PHASE::CRY:
      h = 2.4f;
      break;
    case KING_PHASE::JUMP:
      h = 2.5f;
      break;
    case KING_PHASE::WOUND:
      h = 2.1f;
      left = 1.5f;
      break;
    default:
      break;
  }
  return Orvex::Box({p.x - left * r, p.y}, {p.x + 0.4f * r, p.y + h * r});
}

bool KingBoss::CanCollide() {
  return !mustFall && DefaultBoss::CanCollide();
}

bool KingBoss::PumpkinCollide(const Node& node) {
  return !mustFall && DefaultBoss::PumpkinCollide(node);
}

// --- The phase machine.

void KingBoss::Place(float rowsAbove) {
  transform().SetPosition(
      {PathClass::XToCellCenterX(10.75f), PathClass::YToCellCenterY(4.5f - rowsAbove), 0.6f});
}

void KingBoss::SetPhase(KING_PHASE phase, float time) {
  _phase = phase;
  PlayAnim(static_cast<int>(phase), time);
}

KING_PHASE KingBoss::StaggerOrIdle() {
  // Taking the flag clears it, so one noted wound gives one stagger.
  if (!_wasWounded) return KING_PHASE::IDLE;
  _wasWounded = false;
  PlaySound(sounds[2]);
  return KING_PHASE::WOUND;
}

void KingBoss::PhaseUpdate() {
  // After the win is handed over no phase follows; without this check the last clip would run out
  // again and call GameOver a second time.
  if (_over) return;
  const float length = PhaseLength(_phase);
  if (_time >= length) {
    // The overshoot is kept, and NextPhase starts the following clip from it: a clip of 0.8 s left
    // at 0.83 s starts the next one at 0.03 s, so frame length does not add up to a drift.
    _time -= length;
    NextPhase();
  }
  // NextPhase may just have ended the fall, so the phase is tested again here. Half way through
  // the clip the King is 10 rows up; a clip of length 0 counts as done.
  if (_phase == KING_PHASE::FALL) {
    const float length = PhaseLength(KING_PHASE::FALL);
    const float done = length > 0 ? std::min(_time / length, 1.0f) : 1.0f;
    Place(kFallRows * (1 - done));
  }
}

void KingBoss::NextPhase() {
  const Numbers& mode = Mode();
  KING_PHASE next = KING_PHASE::IDLE;
  switch (_phase) {
    case KING_PHASE::NO:
      break;
    case KING_PHASE::IDLE: {
      // FALL goes straight to IDLE without asking StaggerOrIdle, so a wound noted during the drop
      // is answered here, before the idle loop is counted.
      if (_wasWounded) {
        next = StaggerOrIdle();
        break;
      }
      const float u = engine::Random::value();
      // The counter drops at the end of each idle clip, so a draw of 3 plays three clips before
      // the King does something else.
      if (--_idleLoopCount > 0) break;
      _idleLoopCount = IdleLoops(mode, engine::Random::value());
      // With special at 3, the first two idle spells end in a cry or a jump and the third in an
      // attack, after which the counter is refilled.
      if (--_specialCount > 0) {
        next = u < 0.5f ? KING_PHASE::CRY : KING_PHASE::JUMP;
        PlaySound(sounds[u < 0.5f ? 0 : 1]);
        break;
      }
      _specialCount = mode.special;
      if (u <= mode.shotChance) {
        next = KING_PHASE::AIM_START;
      } else {
        next = KING_PHASE::SPECIAL;
        PlaySound(sounds[5]);
      }
      break;
    }
    case KING_PHASE::CRY:
    case KING_PHASE::JUMP:
    case KING_PHASE::ATTACK_END:
    case KING_PHASE::MISS:
      next = StaggerOrIdle();
      break;
    case KING_PHASE::WOUND:
      // Damage is measured afresh from the end of the stagger, so what has already been answered
      // does not count towards the next one.
      _prevHealth = _health;
      next = StaggerOrIdle();
      break;
    case KING_PHASE::SPECIAL:
      // The tremor comes when the stamp clip has ended, while its sound was played at the start of
      // the clip.
      Quake();
      next = StaggerOrIdle();
      break;
    case KING_PHASE::AIM_START:
      next = KING_PHASE::AIM_LOOP;
      // Aiming gets its own reference point, so only damage taken from here on can spoil the
      // throw.
      _prevHealth = _health;
      break;
    case KING_PHASE::AIM_LOOP:
      if (--_aimCount > 0) {
        next = KING_PHASE::AIM_LOOP;
        break;
      }
      _aimCount = mode.aimCount;
      next = KING_PHASE::ATTACK_START;
      break;
    case KING_PHASE::ATTACK_START:
      Shot();
      PlaySound(sounds[3]);
      next = KING_PHASE::ATTACK_END;
      break;
    case KING_PHASE::DEATH_START:
      if (--_deathLoopCount > 0) {
        next = KING_PHASE::DEATH_START;
        PlaySound(sounds[6]);
      } else {
        next = KING_PHASE::DEATH_END;
        PlaySound(sounds[7]);
      }
      break;
    case KING_PHASE::DEATH_END:
    case KING_PHASE::RETIRE:
      _over = true;
      GameLogic::GameOver(true);
      // Returning before SetPhase leaves the last clip standing.
      return;
    case KING_PHASE::FALL:
      CameraDebug::Shake(kShake);
      next = KING_PHASE::IDLE;
      Place(0);
      EffectBurst::Spawn(kLandingEffect, &object(),
                         transform().position() - engine::Vec3(0, 0, kPuffTowardCamera));
      break;
    default:
      break;
  }
  SetPhase(next, _time);
}

// --- Attacks.

void KingBoss::Shot() {
  if (!bulletPrefab) return;
  engine::Object* hand = bulletPosition.get();
  // Without a hand the bullet starts at the King's own position and keeps its default rotation.
  const engine::Vec3 at = hand ? hand->transform().position() : transform().position();
  // The bullet becomes a sibling of the King, so it does not move with him. It must be in place
  // before its Shot call, which takes its current position as the start of the flight.
  engine::Object& made = world().Instantiate(bulletPrefab, object().parent(), at);
  if (hand) made.transform().SetEulerAngles(hand->transform().eulerAngles());
  if (auto* bullet = made.GetComponent<KingBullet>()) bullet->Shot();
}

bool KingBoss::WasWounded() {
  const bool due = _wasWounded;
  _wasWounded = false;
  return due;
}

void KingBoss::Quake() {
  GameLogic::Quake();
}

// --- Damage, wear and the fall.

void KingBoss::ApplyDamage(float value, bool burn) {
  // Waiting hidden above the field it is out of every reach.
  if (mustFall) return;
  DefaultBoss::ApplyDamage(value, burn);
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  // Zero means that no reference has been set yet, so the first counted hit is measured from full
  // health.
  if (_prevHealth <= 0) _prevHealth = _healthMax;
  const Numbers& mode = Mode();
  // The share of full health lost since the reference: with a maximum of 200, going from 200 to
  // 150 gives 0.25.
  const float d = _healthMax > 0 ? (_prevHealth - _health) / _healthMax : 0;
  if (_phase == KING_PHASE::AIM_LOOP) {
    if (d >= mode.missPercent) {
      // Breaking into a phase from outside NextPhase needs _time back at zero, or the time already
      // spent would cut the new clip short.
      _time = 0;
      SetPhase(KING_PHASE::MISS, 0);
      _prevHealth = _health;
      PlaySound(sounds[4]);
    }
  } else if (d >= mode.woundPercent) {
    if (_phase == KING_PHASE::IDLE) {
      _time = 0;
      SetPhase(KING_PHASE::WOUND, 0);
      PlaySound(sounds[2]);
    } else {
      _wasWounded = true;
    }
  }
  // _dmg is both the number of wear steps taken and the index of the next threshold, so the check
  // against 2 also keeps the index inside _percent. One hit advances at most one step.
  if (_dmg < 2 && _health / _healthMax < _percent[_dmg]) {
    ++_dmg;
    ChangeState();
  }
}

void KingBoss::ChangeState() {
  FigureRenderer* drawing = smr.get();
  if (!drawing) return;
  drawing->textureOffset.x += 0.25f;
  // The crown keeps its look: its own offset takes the shift back.
  drawing->SetPartOffset(kKeptPart, {-drawing->textureOffset.x, 0});
}

void KingBoss::Death() {
  CameraDebug::Shake(kShake);
  // Brought down while still falling in, it falls the rest of the way at once.
  if (_phase == KING_PHASE::FALL) Place(0);
  // Whether the King dies or retreats depends on the location and level. Both ways end in GameOver
  // from NextPhase, the death after its counted loops.
  const bool dies =
      CONST::MUST_BOSS_DIE(BOSS_TYPE::KING, GameLogic::locationNumber(), GameLogic::levelNumber());
  _phase = dies ? KING_PHASE::DEATH_START : KING_PHASE::RETIRE;
  if (dies) PlaySound(sounds[6]);
  PlayAnim(static_cast<int>(_phase), _time);
}
