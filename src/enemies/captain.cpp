/*
 * Drives the Captain's reactions with one timer, `_time_`: `React` starts a clip and sets it, and
 * `PhaseUpdate` counts it down, then returns to idle or, after the fall, reports the win.
 * `ApplyDamage` triggers flinches and damage looks, and `AirHelp` reaches the current Captain
 * through the static `_this`.
 */
#include "enemies/captain.h"

#include <cmath>

#include "art/figure_renderer.h"
#include "battle/boss_type.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "screens/camera_debug.h"

namespace {

constexpr float kFallShake = 0.5f;

// Rounds down to whole tenths: 95 and 91 of 100 both give 9, so no flinch, while 89 gives 8.
int Tenths(float health, float max) {
  return static_cast<int>(std::floor(health / max / Captain::step));
}

}  // namespace

void Captain::OnCreate() {
  DefaultBoss::OnCreate();
  _this = this;
  if (HasClip(BOSS_ENEMY_ANIM::IDLE)) Play(BOSS_ENEMY_ANIM::IDLE);
}

void Captain::OnRemove() {
  // Cleared only if it still points here, so a Captain created before this one is removed keeps
  // its place.
  if (_this.get_unchecked() == this) _this.reset();
  DefaultBoss::OnRemove();
}

float Captain::ClipLength(BOSS_ENEMY_ANIM clip) const {
  const auto i = static_cast<size_t>(clip);
  return i < animLength.size() ? animLength[i] : 0;
}

void Captain::React(BOSS_ENEMY_ANIM clip) {
  if (HasClip(clip)) Play(clip);
  // A clip without a length gives 0, so a fall without one still leads to the win on the next
  // `PhaseUpdate`.
  _time_ = ClipLength(clip);
}

void Captain::AirHelp() {
  Captain* captain = _this.get();
  if (!captain || captain->_time_ > 0) return;
  captain->React(BOSS_ENEMY_ANIM::PILOT);
  captain->PlaySound(captain->sounds[0]);
}

engine::Vec2 Captain::LookShift(int look) {
  // The atlas is walked (0, 0), (0.5, 0), (0, 0.5), (0.5, 0.5).
  return look == 2 ? engine::Vec2(-0.5f, 0.5f) : engine::Vec2(0.5f, 0);
}

void Captain::ApplyDamage(float value, bool burn) {
  const float max = _healthMax > 0 ? _healthMax : 1;
  // Must be read before the base lowers the health.
  const int before = Tenths(_health, max);
  DefaultBoss::ApplyDamage(value, burn);
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  if (Tenths(_health, max) != before && _time_ <= 0) {
    PlaySound(sounds[2]);
    React(BOSS_ENEMY_ANIM::DAMAGE);
  }
  // Not held back by a playing reaction, unlike the flinch. One hit advances one look: from full
  // to 0.2 shows look 1, and later hits bring the rest.
  if (_dmg < 3 && _health / max < _percent[static_cast<size_t>(_dmg)]) {
    _dmg += 1;
    const engine::Vec2 shift = LookShift(_dmg);
    // The shifts are relative, so each must be applied once and in order to land on the right
    // cell.
    if (FigureRenderer* drawing = smr.get()) drawing->textureOffset += shift;
    for (const auto& more : smrAdd)
      if (FigureRenderer* drawing = more.get()) drawing->textureOffset += shift;
  }
}

void Captain::Death() {
  CameraDebug::Shake(kFallShake);
  const bool dies = CONST::MUST_BOSS_DIE(BOSS_TYPE::DEFAULT, GameLogic::locationNumber(),
                                         GameLogic::levelNumber());
  // Replaces any reaction still playing, and its length sets the delay before the win.
  React(dies ? BOSS_ENEMY_ANIM::DEATH : BOSS_ENEMY_ANIM::RETIRE);
}

void Captain::PhaseUpdate() {
  const float dt = time().deltaTime;
  if (_health <= 0) {
    // The win comes once the death or retreat clip is over.
    _time_ -= dt;
    // The flag keeps the win from being reported again on later frames.
    if (_time_ <= 0 && !_winCalled) {
      _winCalled = true;
      GameLogic::GameOver(true);
    }
    return;
  }
  if (_time_ > 0) {
    _time_ -= dt;
    if (_time_ <= 0 && HasClip(BOSS_ENEMY_ANIM::IDLE)) Play(BOSS_ENEMY_ANIM::IDLE);
    return;
  }
  _timeIdle += dt;
  if (_timeIdle >= kSpecialIdle) {
    React(BOSS_ENEMY_ANIM::SPECIAL);
    _timeIdle = 0;
    PlaySound(sounds[1]);
  }
}
