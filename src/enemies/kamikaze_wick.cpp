/*
 * Drives the wick from one signed timer: above zero it waits, below zero it burns. LateTick counts
 * it down, lights the wick at the crossing, derives the spark's opacity and size from it, and
 * calls Arm once the burn is over. PutOut lets the kamikaze move the timer and change its rate,
 * while Press reads it to decide whether a tap sets off BlowUp.
 */
#include "enemies/kamikaze_wick.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/kamikaze_parameter.h"
#include "enemies/kamikaze.h"
#include "enemies/walker_puff.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/random.h"
#include "engine/render/renderable.h"

namespace {

constexpr float kFade = CONST::KAMIKAZE_WICK_TIME_SCALE;  // 0.75 s in and out
constexpr float kEnd = CONST::KAMIKAZE_WICK_TIME;         // re-armed at -2.5

}  // namespace

// The timer starts at 0, which LateTick would take for a crossing and light at once, so a delay is
// drawn first.
void KamikazeWick::OnFirstFrame() {
  Arm();
}

void KamikazeWick::Arm() {
  float low = CONST::KAMIKAZE_WICK_TIME_MIN;
  float high = CONST::KAMIKAZE_WICK_TIME_MAX;
  // Each bound is replaced separately, and only by a positive level value. With bounds 5 and 20, a
  // draw of 0.5 waits 12.5.
  if (const KamikazeParameter* level = GameLogic::kamikazeParameter()) {
    if (level->wickTimeMin > 0) low = level->wickTimeMin;
    if (level->wickTimeMax > 0) high = level->wickTimeMax;
  }
  _time = low + engine::Random::value() * (high - low);
  if (engine::SpriteRenderer* spark = mr.get()) spark->SetEnabled(false);
}

void KamikazeWick::FireWick() {
  if (engine::SpriteRenderer* spark = mr.get()) spark->SetEnabled(true);
  if (Kamikaze* owner = kamikaze.get()) owner->FireWick();
  GameLogic::KamikazeHint(false);
}

void KamikazeWick::PutOut(float rate) {
  if (_time < 0) {
    // Mirroring keeps the brightness from jumping: -0.3 in the fade-in becomes -2.2 in the
    // fade-out, both at opacity 0.4. From any later point the fade-out starts at -1.75.
    _time = _time > -kFade ? -kEnd - _time : -1.75f;
    _timeScalse = rate;
  } else {
    // A zero rate stops the countdown, so a waiting wick stays above zero and unlit.
    _timeScalse = 0;
  }
}

// Cuts the wait to 1.5 and makes the next burn hold at full light; a wick already lit only gets
// the hold.
void KamikazeWick::_MustFire() {
  if (_time > 0) _time = 1.5f;
  _neverStopFire = true;
}

void KamikazeWick::LateTick() {
  Kamikaze* owner = kamikaze.get();
  // While the owner is outside its walking and jumping phases the timer stands still, keeping its
  // value.
  if (GameLogic::isPause() || !owner || !owner->WickEnabled()) return;
  const float t0 = _time;
  _time = t0 - time().deltaTime * _timeScalse;
  // The product of the old and new times is negative or zero when the step crosses 0, even if it
  // jumps over it, as from 0.01 to -0.006.
  if (t0 * _time <= 0) FireWick();
  if (_time < 0) {
    float a = 1;
    float f = 1.5f;
    // A held burn stays at full light until -3.25, then drops the flag and goes back to -1.75 for
    // the normal fade-out. The hint is set once, on the step that passes the end of the fade-in.
    if (_neverStopFire && _time <= -kFade) {
      if (t0 > -kFade) GameLogic::SetHint(5);
      if (_time <= -3.25f) {
        _neverStopFire = false;
        _time = -1.75f;
      }
    } else if (_time > -kFade) {
      // At -0.3 this gives opacity 0.4 and scale 1.2; the scale reaches 1.5 at full light.
      a = -_time / kFade;
      f = 1 + (-_time) * 0.5f / kFade;
    } else if (_time < -1.75f) {
      a = (_time + kEnd) / kFade;
      f = 1 + (_time + kEnd) * 0.5f / kFade;
    }
    if (engine::SpriteRenderer* spark = mr.get()) {
      spark->size = {baseSize * f, baseSize * f};
      if (owner->health() > 0)
        spark->material.color.a = std::clamp(a, 0.0f, 1.0f);
      else
        spark->material.color = engine::Color::white();
      // Now and then a spark flies off the fuse.
      if (engine::Random::value() < 0.08f) {
        WalkerPuff* puff =
            WalkerPuff::Show(world(), owner->object().parent(), transform().position(),
                             WalkerPuff::kSpark, 0.15f, 0.3f);
        puff->velocity = {engine::Random::Range(-0.6f, 0.6f), engine::Random::Range(0.3f, 1.0f)};
      }
    }
  }
  // The flag check lets a held burn run past -2.5 without being rearmed.
  if (_time <= -kEnd && !_neverStopFire) Arm();
}

bool KamikazeWick::HitTest(engine::Vec2 position) const {
  if (GameLogic::isPause()) return false;
  const engine::Vec2 d = position - transform().position().xy();
  // The squared distance against the plain radius: kept as the game was tuned.
  return d.x * d.x + d.y * d.y <= CONST::KAMIKAZE_WICK_RADIUS * CONST::CELL_RADIUS;
}

// Tappable alone is not enough: the timer freezes when the owner leaves the enabled phases and may
// stay in the tappable range.
bool KamikazeWick::CanProcess() const {
  const Kamikaze* owner = kamikaze.get();
  return InputElementBase::CanProcess() && owner && Tappable() && owner->WickEnabled();
}

// Checks everything again together with the position; null means the press was not taken.
InputElementBase* KamikazeWick::Press(engine::Vec2 position) {
  Kamikaze* owner = kamikaze.get();
  if (!InputElementBase::CanProcess() || !owner || !HitTest(position) || !Tappable() ||
      !owner->WickEnabled())
    return nullptr;
  GameLogic::AddPoints(CONST::INTERACTIVE_POINTS, "KAMIKAZE CLICK");
  owner->BlowUp(transform().position());
  GameLogic::KamikazeHint(true);
  return this;
}
