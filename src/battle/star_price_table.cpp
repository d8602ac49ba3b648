/*
 * Supplies the star thresholds from the settings file, or from a table computed here when the file
 * is missing or has any error. The accessors go through LoadedTable, which reads the file once and
 * keeps the outcome until Unload. Parse checks the text against the same fixed rows from which
 * MakeBuiltIn interpolates, so a change to those rows affects both the fallback and which files
 * are accepted.
 */
#include "battle/star_price_table.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "battle/string_ext.h"
#include "engine/core/log.h"
#include "engine/math/number.h"
#include "engine/storage/paths.h"

namespace {

// Levels and locations count from 0. Within a location the rows of kFixedRows must stand in rising
// level order, from level 0 to level 29, because MakeBuiltIn fills only the span between
// neighbors.
struct FixedRow {
  int location, level;
  StarPriceTable::Level stars;
};

// The rows the game's design fixes; the fourth location is 100, 200, 300 throughout.
constexpr FixedRow kFixedRows[] = {
    {0, 0, {18160, 20240, 22240}},  {0, 1, {18820, 20900, 22980}},  {0, 9, {21256, 25625, 29994}},
    {0, 29, {24641, 29255, 35868}}, {1, 0, {20026, 22640, 28947}},  {1, 29, {29101, 34216, 41731}},
    {2, 0, {17126, 21841, 28199}},  {2, 29, {36605, 41419, 48233}},
};
constexpr StarPriceTable::Level kLastLocationRow{100, 200, 300};
// This location is neither interpolated nor held to the bounds below, which its 100, 200, 300
// would miss.
constexpr int kLastLocation = 3;

// Over the first three locations the one-star and three-star thresholds stay in these bounds.
constexpr int kOneStarMin = 15588, kOneStarMax = 37202;
// Both ends are allowed: 22240 is itself the three-star value of location 0 level 0, and 50023
// that of location 2 level 28.
constexpr int kThreeStarMin = 22240, kThreeStarMax = 50023;

// Built-in rows that are not interpolated: the easiest level (the bomber tutorial) and the
// hardest one (just before the third location's final boss) reach the bounds.
constexpr FixedRow kBuiltInSpecialRows[] = {
    {0, 7, {15588, 19020, 22450}},
    {2, 28, {37202, 43100, 50023}},
};

// Indexed by star, 0 to 2; Parse uses these as field names in its errors.
const char* kStarNames[] = {"one-star threshold", "two-star threshold", "three-star threshold"};

StarPriceTable::Table MakeBuiltIn() {
  StarPriceTable::Table table{};
  for (int location = 0; location < 4; ++location) {
    if (location == kLastLocation) {
      table[location].fill(kLastLocationRow);
      continue;
    }
    // Interpolate linearly between the fixed rows of the location.
    const FixedRow* previous = nullptr;
    for (const FixedRow& row : kFixedRows) {
      if (row.location != location) continue;
      if (previous != nullptr) {
        for (int level = previous->level; level <= row.level; ++level) {
          // Level 5 of location 0 lies halfway between the fixed levels 1 and 9, so t is 0.5:
          // 18820 and 21256 give 20038, while 20900 and 25625 give 23262.5, which rounds to 23263.
          // A level shared by two spans gets the same fixed values from both.
          double t = double(level - previous->level) / double(row.level - previous->level);
          for (int star = 0; star < 3; ++star) {
            double value = previous->stars[star] + (row.stars[star] - previous->stars[star]) * t;
            table[location][level][star] = static_cast<int>(std::lround(value));
          }
        }
      }
      previous = &row;
    }
  }
  // Has to follow the interpolation, which fills these two levels as well and would overwrite
  // them.
  for (const FixedRow& row : kBuiltInSpecialRows) table[row.location][row.level] = row.stars;
  return table;
}

// An empty optional means the table has not been read since the start or the last Unload.
std::optional<StarPriceTable::Table>& Loaded() {
  static std::optional<StarPriceTable::Table> table;
  return table;
}

// The fallback is stored like a parsed table, so a bad file is read and reported once, not on
// every lookup. The reference points into the stored optional and must not be kept across Unload.
const StarPriceTable::Table& LoadedTable() {
  std::optional<StarPriceTable::Table>& table = Loaded();
  if (!table)
    table = [] {
      std::string path = "data/" + std::string(StarPriceTable::kRelativePath);
      std::optional<std::string> text = engine::ReadTextResource(StarPriceTable::kRelativePath);
      if (!text) {
        engine::LogWarning(path + ": missing; using the built-in star thresholds");
        return StarPriceTable::BuiltIn();
      }
      auto parsed = StarPriceTable::Parse(*text, path);
      // One error is enough to reject the whole file; its good rows are not mixed with built-in
      // ones.
      if (auto* errors = std::get_if<std::vector<DataError>>(&parsed)) {
        for (const DataError& error : *errors) engine::LogWarning(error.ToString());
        engine::LogWarning(path + ": using the built-in star thresholds");
        return StarPriceTable::BuiltIn();
      }
      return std::get<StarPriceTable::Table>(parsed);
    }();
  return *table;
}

std::string RowText(const StarPriceTable::Level& stars) {
  return std::to_string(stars[0]) + " " + std::to_string(stars[1]) + " " + std::to_string(stars[2]);
}

}  // namespace

// The index is not checked here, so the location must be 0 to 3; Threshold is the accessor that
// accepts other values.
const StarPriceTable::Location& StarPriceTable::operator[](int location) const {
  return LoadedTable()[location];
}

int StarPriceTable::Threshold(int location, int level, int star) const {
  // Tested before LoadedTable, so an index out of range does not cause the file to be read.
  if (location < 0 || location >= 4 || level < 0 || level >= 30 || star < 0 || star >= 3) {
    return INT_MAX;
  }
  return LoadedTable()[location][level][star];
}

const StarPriceTable::Table& StarPriceTable::table() const {
  return LoadedTable();
}

void StarPriceTable::Unload() {
  Loaded().reset();
}

// Computed on the first call and kept for the rest of the process; Unload does not touch it.
const StarPriceTable::Table& StarPriceTable::BuiltIn() {
  static const Table table = MakeBuiltIn();
  return table;
}

// Gives 126 lines: two of heading, one comment per location and 120 levels. Parse skips the
// comments because it cuts each line at its first slash.
std::string StarPriceTable::BuiltInText() {
  std::string text =
      "// Points for one, two and three stars, one line per level:\n"
      "// LOCATION LEVEL ONE TWO THREE\n";
  for (int location = 0; location < 4; ++location) {
    text += "// location " + std::to_string(location) + "\n";
    for (int level = 0; level < 30; ++level) {
      text += std::to_string(location) + " " + std::to_string(level) + " " +
              RowText(BuiltIn()[location][level]) + "\n";
    }
  }
  return text;
}

// Goes on after an error so that one run reports as much as possible. A line that cannot be read
// is dropped at its first fault, while a readable one may collect several from the value checks.
std::variant<StarPriceTable::Table, std::vector<DataError>> StarPriceTable::Parse(
    std::string_view text, std::string_view path) {
  Table table{};
  std::array<std::array<int, 30>, 4> seenOnLine{};  // 0: not seen yet
  std::vector<DataError> errors;
  auto fail = [&](int line, std::string field, std::string message) {
    errors.push_back({std::string(path), line, std::move(field), std::move(message)});
  };

  int lineNumber = 0;
  size_t start = 0;
  // The equals sign lets the text after the last newline, even an empty one, pass as a line; start
  // then moves past the size and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // SplitBlanks does not treat a carriage return as a blank, so in a file with CRLF line ends it
    // would stick to the last number.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (size_t slash = line.find('/'); slash != std::string_view::npos)
      line = line.substr(0, slash);
    std::vector<std::string_view> fields = StringExt::SplitBlanks(line);
    if (fields.empty()) continue;
    if (fields.size() != 5) {
      fail(lineNumber, "line",
           "a level line holds location, level and three thresholds (" +
               std::to_string(fields.size()) + " fields found)");
      continue;
    }
    std::optional<int> location = engine::ParseInt(fields[0]);
    std::optional<int> level = engine::ParseInt(fields[1]);
    // The range checks must come before location and level are used as indexes into seenOnLine and
    // the table.
    if (!location || *location < 0 || *location > 3) {
      fail(lineNumber, "location", "location '" + std::string(fields[0]) + "' is not 0 to 3");
      continue;
    }
    if (!level || *level < 0 || *level > 29) {
      fail(lineNumber, "level", "level '" + std::string(fields[1]) + "' is not 0 to 29");
      continue;
    }
    std::string where =
        "location " + std::to_string(*location) + " level " + std::to_string(*level);
    if (int seen = seenOnLine[*location][*level]; seen != 0) {
      fail(lineNumber, "level", where + " is already given on line " + std::to_string(seen));
      continue;
    }
    // Marked before the thresholds are read, so a level with a bad number is not reported as
    // missing too.
    seenOnLine[*location][*level] = lineNumber;
    Level stars{};
    bool numbers = true;
    for (int star = 0; star < 3; ++star) {
      std::optional<int> value = engine::ParseInt(fields[2 + star]);
      if (!value) {
        fail(lineNumber, kStarNames[star],
             std::string(kStarNames[star]) + " '" + std::string(fields[2 + star]) +
                 "' is not an integer");
        numbers = false;
        break;
      }
      stars[star] = *value;
    }
    if (!numbers) continue;
    table[*location][*level] = stars;

    if (!(stars[0] < stars[1] && stars[1] < stars[2])) {
      fail(lineNumber, "thresholds", where + ": the thresholds must rise (" + RowText(stars) + ")");
    }
    // A fixed row must match exactly and skips the bounds. The rows in kBuiltInSpecialRows are not
    // fixed, so a file may change them within the bounds.
    std::optional<Level> fixed;
    if (*location == kLastLocation) fixed = kLastLocationRow;
    for (const FixedRow& row : kFixedRows) {
      if (row.location == *location && row.level == *level) fixed = row.stars;
    }
    if (fixed && *fixed != stars) {
      fail(lineNumber, "thresholds",
           where + " is fixed at " + RowText(*fixed) + " (found " + RowText(stars) + ")");
    } else if (!fixed) {
      // The two-star value needs no bounds of its own, since the rising check keeps it between the
      // other two.
      if (stars[0] < kOneStarMin || stars[0] > kOneStarMax) {
        fail(lineNumber, kStarNames[0],
             where + ": one-star threshold " + std::to_string(stars[0]) + " is outside " +
                 std::to_string(kOneStarMin) + " to " + std::to_string(kOneStarMax));
      }
      if (stars[2] < kThreeStarMin || stars[2] > kThreeStarMax) {
        fail(lineNumber, kStarNames[2],
             where + ": three-star threshold " + std::to_string(stars[2]) + " is outside " +
                 std::to_string(kThreeStarMin) + " to " + std::to_string(kThreeStarMax));
      }
    }
  }
  for (int location = 0; location < 4; ++location) {
    for (int level = 0; level < 30; ++level) {
      if (seenOnLine[location][level] == 0) {
        fail(0, "level",
             "location " + std::to_string(location) + " level " + std::to_string(level) +
                 " has no line");
      }
    }
  }
  if (!errors.empty()) return errors;
  return table;
}
