/*
 * Reads the system clock as ticks and hands out the installed clock, or a built-in real one when
 * none is set.
 */
#include "engine/device/clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

const Clock*& Installed() {
  static const Clock* clock = nullptr;
  return clock;
}

}  // namespace

Ticks RealClock::UtcNow() const {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks +
         std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

Ticks RealClock::LocalNow() const {
  Ticks utc = UtcNow();
  // Whole seconds are enough to look up the zone offset; the fraction stays in utc, to which the
  // offset is added below.
  std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) return utc;
  return utc + static_cast<Ticks>(local.tm_gmtoff) * kTicksPerSecond;
}

const Clock& CurrentClock() {
  static const RealClock real;
  const Clock* installed = Installed();
  return installed != nullptr ? *installed : real;
}

void SetClock(const Clock* clock) {
  Installed() = clock;
}

}  // namespace engine
