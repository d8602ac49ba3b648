// The bounds a level file must keep beyond its grammar, all in one place: how large the file
// and its lists may be, the field's grid that shelves and decorations must stay on, and the
// ranges of every number (delays, speeds, counts). They are drawn from the grid (columns -1
// to 12 with the edge shelves, rows 0 to 9 down to where falling things are removed) and
// from the shipped levels, with wide room above what those use. A value outside them would
// stall start-up, spin a frame for ever or make a battle that cannot end.
#pragma once

#include <cstddef>
#include <optional>

#include "battle/level_line.h"

class BonusChanses;
class EnemyAppearance;
class FrogParameter;
class GoodPilotParameter;
class KamikazeParameter;
class ShelfPosition;
class ShelfStuff;

class LevelLimits {
 public:
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;  // the shipped levels hold under 1 KiB
  static constexpr int kMaxLines = 2000;
  static constexpr int kMaxShelves = 32;
  static constexpr int kMaxDecorations = 64;
  static constexpr int kMaxAppearances = 500;  // in each of the two lists

  // The grid: shelves stand on whole cells from column -1 to 12 and row 0 to 9.
  static constexpr int kFirstColumn = -1;
  static constexpr int kLastColumn = 12;
  static constexpr int kFirstRow = 0;
  static constexpr int kLastRow = 9;

  static constexpr float kMaxSeconds = 3600;     // any delay or interval of a level
  static constexpr float kMinLoopSeconds = 1;    // one pass of a loop list, at least
  static constexpr float kMinSpeedScale = 0.1f;  // an enemy's speed factor
  static constexpr float kMaxSpeedScale = 10;
  static constexpr float kMaxWeight = 1000;  // a bonus drop's weight
  static constexpr int kMaxCount = 1000;     // drop totals, coin caps, carrot kills
  static constexpr int kMaxFrogs = 20;
  static constexpr int kMaxFog = 10;
  static constexpr float kMaxBossHealth = 1e6f;
  static constexpr float kMaxBossSpeed = 100;
  static constexpr float kMaxBoxPoints = 1e7f;

  // The first field of a record that leaves its range, or none.
  static std::optional<FieldError> Check(const ShelfPosition& shelf);
  static std::optional<FieldError> Check(const ShelfStuff& stuff);
  static std::optional<FieldError> Check(const EnemyAppearance& appearance);
  static std::optional<FieldError> Check(const BonusChanses& chances);
  static std::optional<FieldError> Check(const KamikazeParameter& kamikaze);
  static std::optional<FieldError> Check(const GoodPilotParameter& pilots);
  static std::optional<FieldError> Check(const FrogParameter& frogs);

  // A number against a closed range (NaN is never inside); `index` is the field's position
  // on its line (0 for a whole-line value).
  static std::optional<FieldError> InRange(int index, const char* field, float value, float low,
                                           float high, const char* unit = "");
  static std::optional<FieldError> InRange(int index, const char* field, int value, int low,
                                           int high, const char* unit = "");

  // A delay as the spawner may use it: a non-finite or negative one counts as 0, a huge one as
  // the longest a level may hold.
  static float SafeSeconds(float seconds);
};
