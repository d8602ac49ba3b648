/*
 * Tests the numbers of level records against the ranges declared in the header. Each `Check`
 * overload hands its record's fields to `InRange` together with their position on the line and
 * returns at the first fault, so an empty optional means that every field tested there fits.
 * `InRange` also words the error. `SafeSeconds` stands apart: it forces a delay into range instead
 * of reporting it.
 */
#include "battle/level_limits.h"

#include <string>

#include "battle/bonus_chanses.h"
#include "battle/enemy_appearance.h"
#include "battle/frog_parameter.h"
#include "battle/good_pilot_parameter.h"
#include "battle/kamikaze_parameter.h"
#include "battle/shelf_position.h"
#include "battle/shelf_stuff.h"
#include "engine/math/number.h"

namespace {

using Fault = std::optional<FieldError>;

// Puts the separating blank before a unit and adds nothing when there is none, so a message
// without a unit does not end in a stray blank.
std::string UnitText(const char* unit) {
  return unit[0] == '\0' ? std::string() : std::string(" ") + unit;
}

}  // namespace

Fault LevelLimits::InRange(int index, const char* field, float value, float low, float high,
                           const char* unit) {
  // Written as a test for being inside, so that NaN, for which both comparisons are false, falls
  // through to the error.
  if (value >= low && value <= high) return std::nullopt;
  return FieldError{index, field,
                    engine::FormatFloat(value) + " is outside " + engine::FormatFloat(low) +
                        " to " + engine::FormatFloat(high) + UnitText(unit)};
}

Fault LevelLimits::InRange(int index, const char* field, int value, int low, int high,
                           const char* unit) {
  if (value >= low && value <= high) return std::nullopt;
  // A shelf column of 13 reads "13 is outside -1 to 12 (columns of the grid)".
  return FieldError{index, field,
                    std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                        std::to_string(high) + UnitText(unit)};
}

// x has to pass before width is tested, because the upper bound of the width is derived from it: a
// shelf at column 10 may cover at most 12 + 1 - 10 = 3 cells. A width of 0 passes.
Fault LevelLimits::Check(const ShelfPosition& shelf) {
  if (auto e = InRange(1, "x", shelf.x, kFirstColumn, kLastColumn, "(columns of the grid)"))
    return e;
  if (auto e = InRange(2, "y", shelf.y, kFirstRow, kLastRow, "(rows of the grid)")) return e;
  // Both ends are bounded now, so the sum cannot overflow.
  return InRange(3, "width", shelf.width, 0, kLastColumn + 1 - shelf.x,
                 "(cells from its column to the grid's edge)");
}

Fault LevelLimits::Check(const ShelfStuff& stuff) {
  // A decoration may stand up to one cell off the grid on each side: x runs from -2 to 13 and y
  // from -1 to 10.
  if (auto e = InRange(2, "x", stuff.x, kFirstColumn - 1.0f, kLastColumn + 1.0f,
                       "(columns of the grid)"))
    return e;
  if (auto e = InRange(3, "y", stuff.y, kFirstRow - 1.0f, kLastRow + 1.0f, "(rows of the grid)"))
    return e;
  return InRange(4, "scale", stuff.scale, 0.01f, 10.0f);
}

Fault LevelLimits::Check(const EnemyAppearance& appearance) {
  if (auto e = InRange(2, "deltaTime", appearance.deltaTime, 0.0f, kMaxSeconds, "seconds"))
    return e;
  if (auto e = InRange(3, "bossHealth", appearance.bossHealth, 0.0f, 1.0f,
                       "(a share of the boss's health)"))
    return e;
  // Unlike a kamikaze's moveSpeed, 0 is refused here: the lowest factor is 0.1.
  return InRange(5, "speedScale", appearance.speedScale, kMinSpeedScale, kMaxSpeedScale);
}

Fault LevelLimits::Check(const BonusChanses& c) {
  const struct {
    int index;
    const char* field;
    float value;
  } weights[] = {
      {1, "aerobomb", c.aerobomb}, {2, "reload", c.reload},    {3, "health", c.health},
      {4, "froze", c.froze},       {5, "slow", c.slow},        {6, "coinSilver", c.coinSilver},
      {7, "coinGold", c.coinGold}, {13, "poision", c.poision}, {14, "earthquake", c.earthquake}};
  // The table's order is also the order of report: with both poision (13) and minTime (8) out of
  // range, the error names poision.
  for (const auto& w : weights)
    if (auto e = InRange(w.index, w.field, w.value, 0.0f, kMaxWeight)) return e;
  if (auto e = InRange(8, "minTime", c.minTime, 0.0f, kMaxSeconds, "seconds")) return e;
  if (auto e = InRange(9, "maxTime", c.maxTime, 0.0f, kMaxSeconds, "seconds")) return e;
  if (auto e = InRange(10, "totalCount", c.totalCount, 0, kMaxCount)) return e;
  if (auto e = InRange(11, "coinSilverCount", c.coinSilverCount, 0, kMaxCount)) return e;
  return InRange(12, "coinGoldCount", c.coinGoldCount, 0, kMaxCount);
}

Fault LevelLimits::Check(const KamikazeParameter& k) {
  // 0 stands for the walker's own default.
  if (auto e = InRange(1, "moveSpeed", k.moveSpeed, 0.0f, kMaxSpeedScale)) return e;
  if (auto e = InRange(2, "wickTimeMin", k.wickTimeMin, 0.0f, kMaxSeconds, "seconds")) return e;
  return InRange(3, "wickTimeMax", k.wickTimeMax, 0.0f, kMaxSeconds, "seconds");
}

Fault LevelLimits::Check(const GoodPilotParameter& p) {
  if (auto e = InRange(1, "pilotMinTime", p.pilotMinTime, 0.0f, kMaxSeconds, "seconds")) return e;
  if (auto e = InRange(2, "pilotMaxTime", p.pilotMaxTime, 0.0f, kMaxSeconds, "seconds")) return e;
  if (auto e = InRange(3, "baronMinTime", p.baronMinTime, 0.0f, kMaxSeconds, "seconds")) return e;
  return InRange(4, "baronMaxTime", p.baronMaxTime, 0.0f, kMaxSeconds, "seconds");
}

Fault LevelLimits::Check(const FrogParameter& f) {
  if (auto e = InRange(1, "frogMinTime", f.frogMinTime, 0.0f, kMaxSeconds, "seconds")) return e;
  if (auto e = InRange(2, "frogMaxTime", f.frogMaxTime, 0.0f, kMaxSeconds, "seconds")) return e;
  return InRange(3, "frogCount", f.frogCount, 0, kMaxFrogs);
}

float LevelLimits::SafeSeconds(float seconds) {
  if (!(seconds > 0)) return 0;  // also NaN
  // Positive infinity is not below the bound, so it comes out as 3600.
  return seconds < kMaxSeconds ? seconds : kMaxSeconds;
}
