// Wall clocks in ticks: 100-nanosecond intervals since 0001-01-01 00:00, the form in which the
// game stores instants. The current clock is injectable so tests run on a fake one.
#pragma once

#include <cstdint>

namespace engine {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;
// Ticks at the Unix epoch, 1970-01-01 00:00 UTC.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Ticks UtcNow() const = 0;
  virtual Ticks LocalNow() const = 0;
};

// The system clock; local time follows the machine's time zone.
class RealClock final : public Clock {
 public:
  Ticks UtcNow() const override;
  Ticks LocalNow() const override;
};

// A clock that moves only when told. Local time is UTC plus a fixed offset.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(Ticks utcNow = kUnixEpochTicks + 1'700'000'000LL * kTicksPerSecond)
      : utc_(utcNow) {}
  Ticks UtcNow() const override { return utc_; }
  Ticks LocalNow() const override { return utc_ + offset_; }
  void Set(Ticks utcNow) { utc_ = utcNow; }
  void Advance(Ticks delta) { utc_ += delta; }
  void AdvanceSeconds(double seconds) { utc_ += static_cast<Ticks>(seconds * kTicksPerSecond); }
  void SetLocalOffset(Ticks offset) { offset_ = offset; }

 private:
  Ticks utc_;
  Ticks offset_ = 0;
};

// The clock the game reads: the real clock until `SetClock` installs another (not owned;
// nullptr restores the real clock).
const Clock& CurrentClock();
void SetClock(const Clock* clock);

}  // namespace engine
