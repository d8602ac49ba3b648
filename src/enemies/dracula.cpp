/*
 * Runs the boss as a phase machine whose phase number is also the index of its clip and of that
 * clip's length. PhaseUpdate waits until `_time` reaches the length, then NextPhase chooses the
 * following phase and plays it. Boss damage and Death break in from outside by setting the phase,
 * zeroing `_time` and playing the new clip at once.
 */
#include "enemies/dracula.h"

#include <algorithm>

#include "battle/boss_type.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"

const std::vector<std::string> Dracula::_animName{"idle",  "idle1", "idle2",  "idle3",
                                                  "idle4", "death", "escape", "retire"};

int Dracula::IdleLoops() {
  const int span = CONST::DRACULA_IDLE_MAX - CONST::DRACULA_IDLE_MIN + 1;
  // The cap covers a draw of exactly 1: with 6 to 11 loops the span is 6, so 0.5 gives 9, while 1
  // would give 12.
  const int extra = std::min(static_cast<int>(engine::Random::value() * span), span - 1);
  return CONST::DRACULA_IDLE_MIN + extra;
}

void Dracula::Init() {
  // Every length starts at the fallback, so a phase whose clip is missing or has length 0 still
  // ends.
  animLength.assign(_animName.size(), kMissingClip);
  if (const engine::Animation* player = anim.get())
    for (size_t i = 0; i < _animName.size(); ++i)
      if (const float length = player->ClipLength(_animName[i]); length > 0) animLength[i] = length;
  _idleLoopCount = IdleLoops();
  NextPhase();
}

Orvex::Box Dracula::_GetCollider() {
  const engine::Vec3 p = transform().position();
  const float r = CONST::CELL_RADIUS;
  return Orvex::Box({p.x - 0.7f * r, p.y}, {p.x + 0.4f * r, p.y + 1.8f * r});
}

void Dracula::PlayPhase(float time) {
  const int index = static_cast<int>(_phase);
  if (index < 0 || index >= static_cast<int>(_animName.size())) return;
  _currentAnim = index;
  engine::Animation* player = anim.get();
  if (!player) return;
  player->Stop();
  if (player->Play(_animName[index])) player->State(_animName[index])->time = time;
}

void Dracula::PlaySoundAt(int index) {
  PlaySound(sounds[static_cast<size_t>(index)]);
}

// --- The phase machine.

void Dracula::PhaseUpdate() {
  const int index = static_cast<int>(_phase);
  if (index < 0 || index >= static_cast<int>(animLength.size())) return;
  const float length = animLength[index];
  if (_time < length) return;
  // The overrun carries into the next clip: at 0.52 s of a 0.5 s clip, the next one starts at 0.02
  // s.
  _time -= length;
  NextPhase();
}

void Dracula::NextPhase() {
  switch (_phase) {
    case DRACULA_PHASE::NO:
    case DRACULA_PHASE::IDLE_1:
    case DRACULA_PHASE::IDLE_2:
    case DRACULA_PHASE::IDLE_3:
    case DRACULA_PHASE::IDLE_4:
      _phase = DRACULA_PHASE::IDLE;
      break;
    case DRACULA_PHASE::IDLE: {
      const float u = engine::Random::value();
      _idleLoopCount -= 1;
      if (_idleLoopCount > 0) break;
      _idleLoopCount = IdleLoops();
      // IDLE_3 is left out of this draw because ApplyDamageBoss uses it for the hurt reaction.
      if (u < 0.33f) {
        _phase = DRACULA_PHASE::IDLE_1;
        PlaySoundAt(0);
      } else if (u < 0.66f) {
        _phase = DRACULA_PHASE::IDLE_2;
        PlaySoundAt(1);
      } else {
        _phase = DRACULA_PHASE::IDLE_4;
        PlaySoundAt(3);
      }
      break;
    }
    case DRACULA_PHASE::DEATH:
      _phase = DRACULA_PHASE::DEATH_END;
      if (fx) {
        engine::Object& burst = world().Instantiate(fx, &object());
        burst.transform().SetLocalPosition({0, 0, 0});
        _fx = &burst;
      }
      break;
    case DRACULA_PHASE::DEATH_END:
    case DRACULA_PHASE::RETIRE:
      GameLogic::GameOver(true);
      return;
    default:
      return;
  }
  PlayPhase(_time);
}

// --- Damage and the fall.

void Dracula::ApplyDamage(float /*value*/, bool /*burn*/) {}

void Dracula::ApplyDamageBoss(float value) {
  // The qualified call is needed because this class's own ApplyDamage ignores its hits.
  DefaultBoss::ApplyDamage(value, false);
  if (_health <= 0) return;
  if (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE) return;
  // A hit passes at most one threshold: a fall from 100% to 40% raises `_dmg` only to 1. The step
  // counts even when the phase below rules out the flinch, which is then skipped, not postponed.
  if (_dmg >= 3 || _healthMax <= 0 || _health / _healthMax >= _percent[_dmg]) return;
  _dmg += 1;
  if (_phase != DRACULA_PHASE::IDLE) return;
  _phase = DRACULA_PHASE::IDLE_3;
  _time = 0;
  PlayPhase(0);
  PlaySoundAt(2);
}

// The base's Death is not called here; the win comes from NextPhase once the closing clip has run
// out.
void Dracula::Death() {
  engine::Log("Dracula Death");
  const bool dies = CONST::MUST_BOSS_DIE(BOSS_TYPE::DRACULA, GameLogic::locationNumber(),
                                         GameLogic::levelNumber());
  _phase = dies ? DRACULA_PHASE::DEATH : DRACULA_PHASE::RETIRE;
  _time = 0;
  PlayPhase(0);
}
