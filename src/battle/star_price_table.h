// The points a level's best score needs for one, two and three stars, by location, level and
// star. Level design retunes them in data/settings/stars.txt, one line per level:
//   LOCATION LEVEL ONE TWO THREE   // a comment from the first slash on
// The table is read on first use. A few rows are fixed by the game's design (the first and last
// levels of each location, the whole fourth location) and checked on every read, as are the
// rising thresholds and their bounds; a file that fails is reported and the built-in table used.
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/data_error.h"

class StarPriceTable {
 public:
  using Level = std::array<int, 3>;
  using Location = std::array<Level, 30>;
  using Table = std::array<Location, 4>;

  // Where the table lives under the data root.
  static constexpr std::string_view kRelativePath = "settings/stars.txt";

  // The thresholds of a location (0 to 3), loaded on first use; index [level][star].
  const Location& operator[](int location) const;
  // One threshold; a location, level or star out of range answers a threshold no score reaches.
  int Threshold(int location, int level, int star) const;
  // The whole table, loaded on first use.
  const Table& table() const;

  // Reads the text form of the table (`path` names it in the errors). Answers the table, or
  // every fault found: unreadable lines, missing or repeated levels, a fixed row changed,
  // thresholds that do not rise or leave their bounds.
  static std::variant<Table, std::vector<DataError>> Parse(std::string_view text,
                                                           std::string_view path);
  // The built-in table: the fixed rows, and rising values between them for the others.
  static const Table& BuiltIn();
  // Forgets the table read, so the next use reads the file again as a new process would.
  static void Unload();
  // The built-in table in the file form (the text of data/settings/stars.txt as shipped).
  static std::string BuiltInText();
};
