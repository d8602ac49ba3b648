// Lives: derived from the instant at which all of them are back.
#include <algorithm>
#include <cmath>

#include "battle/const.h"
#include "economy/application_statistics.h"
#include "economy/upgrade.h"
#include "economy/upgrade_state.h"

namespace {

engine::Ticks Now() {
  return engine::CurrentClock().UtcNow();
}

constexpr engine::Ticks kLifeTicks = CONST::ADD_LIFE_MINUTES_COUNT * engine::kTicksPerMinute;

}  // namespace

engine::Ticks Upgrade::maxLifesTime() {
  return state().maxLifesTime;
}

// Negative once the instant has passed; GetLifes and GetNextSeconds bring that to zero.
float Upgrade::GL() {
  const engine::Ticks left = state().maxLifesTime - Now();
  return static_cast<float>(static_cast<double>(left) / engine::kTicksPerMinute);
}

int Upgrade::GetLifes() {
  // A begun refill still counts as a missing life: 1.2 refills pending give 2 missing. The clamp
  // turns a past instant into none missing and a long wait into no more than all.
  const float pending = std::ceil(GL() / static_cast<float>(CONST::ADD_LIFE_MINUTES_COUNT));
  const float missing = std::clamp(pending, 0.0f, static_cast<float>(CONST::MAX_LIFE_COUNT));
  return CONST::MAX_LIFE_COUNT - static_cast<int>(missing);
}

int Upgrade::GetNextSeconds() {
  const float minutes = GL();
  const float perLife = static_cast<float>(CONST::ADD_LIFE_MINUTES_COUNT);
  float seconds;
  if (minutes > CONST::MAX_LIFE_COUNT * perLife) {
    // More than a full refill is pending: the first life returns when the pending time falls
    // to that of four missing lives.
    seconds = (minutes - perLife * (CONST::MAX_LIFE_COUNT - 1)) * 60.0f;
  } else {
    // fmod keeps the sign of the minutes, so with all lives back the result is negative or zero
    // and the max below makes it 0.
    seconds = std::fmod(minutes, perLife) * 60.0f;
  }
  return std::max(static_cast<int>(std::floor(seconds)), 0);
}

void Upgrade::SetLifesTime(engine::Ticks ticks) {
  state().maxLifesTime = std::clamp<engine::Ticks>(ticks, 0, upgrade_detail::kMaxTicks);
  SaveValues();
}

void Upgrade::SpendLife() {
  // With lives full the refill starts now; otherwise it queues behind those already pending.
  SetLifesTime(std::max(Now(), state().maxLifesTime) + kLifeTicks);
}

void Upgrade::UnSpendLife(int count, bool fromVideo) {
  const engine::Ticks now = Now();
  engine::Ticks full = state().maxLifesTime;
  if (now > full) {
    full = now;
  } else {
    full -= static_cast<engine::Ticks>(count) * kLifeTicks;
    // With 2.5 refills pending, one returned life leaves 1.5, so missing lives go from 3 to 2; the
    // instant never falls behind now.
    if (full < now) full = now;
  }
  SetLifesTime(full);
  if (fromVideo) ApplicationStatistics::RestoreLifes("Video");
}

void Upgrade::SetMaxLifes() {
  SetLifesTime(Now());
  ApplicationStatistics::RestoreLifes("Coins");
}
