/*
 * Reads a level text into a GameLevel and writes one back. FromString cuts the text into numbered
 * lines, lets each header line choose the section for the lines after it, and fills a working copy
 * and some local lists. Once the text is through, it settles the fields that exclude each other
 * and runs the checks that need the whole level. The first fault leaves by an early return, and
 * the copy replaces this level only in the last step. The helpers turn the errors of single fields
 * into a DataError with path, line and section.
 */
#include "battle/game_level.h"

#include <algorithm>

#include "battle/file_mode.h"
#include "battle/level_limits.h"
#include "battle/level_line.h"
#include "battle/string_ext.h"
#include "engine/math/number.h"

namespace {

// A data line with its 1-based line number in the file.
struct TextLine {
  // A view into the caller's text, not a copy; it is valid only while that text lives.
  std::string_view text;
  int number;
};

// Splits at every line feed and every carriage return on its own; empty pieces are dropped.
// A carriage return followed by a line feed ends one line of the file, for the numbering.
std::vector<TextLine> SplitLines(std::string_view data) {
  // For "a\r\n\nb" the result is "a" with number 1 and "b" with number 3: the carriage return of
  // the pair is not counted, its line feed is, and so is the empty line that is dropped.
  std::vector<TextLine> lines;
  int number = 1;
  size_t start = 0;
  // The index runs one past the last character so that a final line without a line end is stored
  // too.
  for (size_t i = 0; i <= data.size(); ++i) {
    if (i < data.size() && data[i] != '\n' && data[i] != '\r') continue;
    if (i > start) lines.push_back({data.substr(start, i - start), number});
    if (i < data.size() && !(data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')) {
      ++number;
    }
    start = i + 1;
  }
  return lines;
}

// Only spaces are skipped, so a tab before the slash makes this false. A line of nothing but
// spaces is false as well and goes on to be read as a record.
bool IsCommentOnly(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  return first != std::string_view::npos && line[first] == '/';
}

// The comparison is exact: a line with a trailing blank or a comment is no header and is read as
// data of the section already open. DEFAULT and TOTAL lie outside the loop's range, so a file
// cannot choose them.
std::optional<FILE_MODE> HeaderOf(std::string_view line) {
  for (int v = static_cast<int>(FILE_MODE::PLANTS); v <= static_cast<int>(FILE_MODE::BOX_POINTS);
       ++v) {
    if (line == EnumName(static_cast<FILE_MODE>(v))) return static_cast<FILE_MODE>(v);
  }
  return std::nullopt;
}

std::string SectionName(FILE_MODE mode) {
  return std::string(EnumName(mode));
}

// The message reads like "FROG field 3 (frogCount): ..."; the field name also goes into the
// DataError by itself.
DataError FieldFault(std::string_view path, int line, FILE_MODE section, const FieldError& error) {
  std::string message = SectionName(section) + " field " + std::to_string(error.index) + " (" +
                        error.field + "): " + error.message;
  return {std::string(path), line, error.field, message};
}

// For the sections whose line is one bare number. A trailing comment is part of `text` there and
// makes the number fail, which is why the message mentions it.
DataError WholeLineFault(std::string_view path, int line, FILE_MODE section, std::string_view field,
                         std::string_view text, std::string_view kind) {
  std::string message = SectionName(section) + " (" + std::string(field) + "): " + Quoted(text) +
                        " is not " + std::string(kind) +
                        " (this line holds only the number, without a comment)";
  return {std::string(path), line, std::string(field), message};
}

// Reads a record line into `target`, or answers the fault.
template <class Record>
std::optional<DataError> ReadRecord(std::string_view path, const TextLine& line, FILE_MODE section,
                                    Record& target) {
  LineResult<Record> result = Record::FromLine(line.text);
  if (!result) return FieldFault(path, line.number, section, result.error());
  // The range check exists only for record types with a LevelLimits::Check overload; for the
  // others the requires expression is false and the branch is discarded. A new record type gets
  // its limits by adding an overload.
  if constexpr (requires { LevelLimits::Check(result.value()); }) {
    if (auto error = LevelLimits::Check(result.value()))
      return FieldFault(path, line.number, section, *error);
  }
  // Written only after both steps pass. For a list, `target` is the element just appended; on a
  // fault it stays default and the caller gives up the whole working copy.
  target = std::move(result.value());
  return std::nullopt;
}

// A whole-line or boss-line number outside its range.
std::optional<DataError> RangeFault(std::string_view path, int line, FILE_MODE section,
                                    std::optional<FieldError> error) {
  if (!error) return std::nullopt;
  return FieldFault(path, line, section, *error);
}

// A list that has grown past what a level can hold; answered at the first line too many.
std::optional<DataError> TooMany(std::string_view path, int line, FILE_MODE section,
                                 std::string_view what, size_t count, int most) {
  // `count` already includes the new element: with a limit of 5, a count of 5 passes and 6 is
  // answered. `most` must not be negative, since the cast would make it huge.
  if (count <= static_cast<size_t>(most)) return std::nullopt;
  return DataError{std::string(path), line, std::string(what),
                   SectionName(section) + ": more than " + std::to_string(most) + " " +
                       std::string(what) + " (a level holds at most " + std::to_string(most) + ")"};
}

// EnumName is empty for a value without a name, such as the -1 of an unmatched one, so this is
// false for that as well as for UNKNOWN.
bool IsNamed(ENEMY_TYPE type) {
  return type != ENEMY_TYPE::UNKNOWN && !EnumName(type).empty();
}

// `lineNumbers` runs parallel to `list`: entry i is the line that appearance i came from, so the
// two must be filled and cleared together.
std::optional<DataError> CheckAppearances(std::string_view path, FILE_MODE section,
                                          const std::vector<EnemyAppearance>& list,
                                          const std::vector<int>& lineNumbers,
                                          const LevelChecks& checks) {
  for (size_t i = 0; i < list.size(); ++i) {
    ENEMY_TYPE type = list[i].enemyType;
    std::string problem;
    // The name is tested first, so hasTemplate is never asked about UNKNOWN or an unnamed value.
    if (!IsNamed(type)) {
      problem = type == ENEMY_TYPE::UNKNOWN
                    ? "enemy type UNKNOWN brings nothing"
                    : "enemy type is not a known name (a line of blanks reads as one)";
    } else if (type != ENEMY_TYPE::WAVE && checks.hasTemplate && !checks.hasTemplate(type)) {
      problem = "enemy type " + std::string(EnumName(type)) + " has no template";
    }
    if (!problem.empty()) {
      return DataError{std::string(path), lineNumbers[i], "enemyType",
                       SectionName(section) + " field 1 (enemyType): " + problem};
    }
  }
  return std::nullopt;
}

// A whole level needs a shelf to walk on and something to fight: enemies, a boss or drops.
// Without them an empty or binary file would play as an instant win.
std::optional<DataError> CheckPlayable(std::string_view path, const GameLevel& level,
                                       int shelvesHeader, int appearancesHeader) {
  // Shelf records alone are not enough; at least one must have a positive width.
  const bool hasShelf = std::any_of(level.shelfPositions.begin(), level.shelfPositions.end(),
                                    [](const ShelfPosition& shelf) { return shelf.width > 0; });
  if (!hasShelf) {
    return DataError{std::string(path), std::max(shelvesHeader, 1), "shelfPositions",
                     "SHELF_POSITIONS: the level has no shelf (a line \"x y width\" with a width "
                     "of 1 or more)"};
  }
  // Both numbers must be positive to count as drops. FromString has already cleared totalCount on
  // a level with enemies or a boss, but such a level passes the test below by those alone.
  const bool hasDrops = level.bonusChanses.totalCount > 0 && level.bonusChanses.total() > 0;
  if (level.enemyAppearances.empty() && level.bossType == BOSS_TYPE::NONE && !hasDrops) {
    return DataError{std::string(path), std::max(appearancesHeader, 1), "enemyAppearances",
                     "ENEMY_APPEARANCE: the level has nothing to fight: no enemies, no boss and "
                     "no drops"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<DataError> GameLevel::FromString(std::string_view data, std::string_view path,
                                               const LevelChecks& checks) {
  // Files saved by some editors start with a byte-order mark; it is not part of the first line.
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  // Tested before the split, so that an oversized text costs no line list. A byte-order mark
  // removed above is not counted.
  if (data.size() > LevelLimits::kMaxFileBytes) {
    return DataError{std::string(path), 0, "",
                     "the level file holds " + std::to_string(data.size()) +
                         " bytes; a level file holds at most " +
                         std::to_string(LevelLimits::kMaxFileBytes)};
  }
  const std::vector<TextLine> lines = SplitLines(data);
  // The last stored line has the highest number, so this one test covers the file. Empty lines at
  // the very end are not stored and do not count; empty lines in between do.
  if (!lines.empty() && lines.back().number > LevelLimits::kMaxLines) {
    return DataError{
        std::string(path), LevelLimits::kMaxLines + 1, "",
        "the level file has more than " + std::to_string(LevelLimits::kMaxLines) + " lines"};
  }
  // All reading goes into this copy, so the early returns below leave *this as it was. The lists
  // are the exception to keeping old values: they are collected in the locals and replace the
  // copied ones even when they end up empty.
  GameLevel level = *this;
  level.fog = 0;
  std::vector<EnemyAppearance> appearances, loopAppearances;
  std::vector<int> appearanceLines, loopLines;
  std::vector<ShelfPosition> shelves;
  std::vector<ShelfStuff> stuffs;
  // 0 means not seen. The two header numbers keep the first occurrence, plantsLine and bossLine
  // the last data line, because later data overwrites earlier data.
  int plantsLine = 0, bossLine = 0, shelvesHeader = 0, appearancesHeader = 0;
  FILE_MODE section = FILE_MODE::DEFAULT;

  for (const TextLine& line : lines) {
    if (std::optional<FILE_MODE> header = HeaderOf(line.text)) {
      section = *header;
      // A bare FOG header already means fog 1; a data line after it replaces that, so a following
      // "0" gives no fog.
      if (section == FILE_MODE::FOG) level.fog = 1;
      if (section == FILE_MODE::SHELF_POSITIONS && shelvesHeader == 0) shelvesHeader = line.number;
      if (section == FILE_MODE::ENEMY_APPEARANCE && appearancesHeader == 0)
        appearancesHeader = line.number;
      continue;
    }
    // In the appearance lists a line that holds only a comment (blanks before it allowed) is
    // an author's note between entries: it brings nothing and takes no time.
    if ((section == FILE_MODE::ENEMY_APPEARANCE || section == FILE_MODE::ENEMY_LOOP_APPEARANCE) &&
        IsCommentOnly(line.text)) {
      continue;
    }
    std::optional<DataError> fault;
    switch (section) {
      // Text before the first header belongs to no section and is passed over.
      case FILE_MODE::DEFAULT:
      case FILE_MODE::TOTAL:
        break;
      case FILE_MODE::PLANTS: {
        LevelLine fields(line.text);
        // A slot missing from the line becomes NONE even if the copied level had a fighter there.
        // An unmatched name is stored here and refused later, and only under knownNamesOnly.
        for (int k = 0; k < 3; ++k) {
          level.plants[k] =
              fields.Has(k + 1)
                  ? static_cast<PLANT_TYPE>(StringExt::EnumParse<PLANT_TYPE>(fields.Field(k + 1)))
                  : PLANT_TYPE::NONE;
        }
        plantsLine = line.number;
        break;
      }
      case FILE_MODE::BONUS_CHANCES:
        // A second data line or a repeated section replaces the whole record, so the last one
        // wins; the list sections append instead.
        fault = ReadRecord(path, line, section, level.bonusChanses);
        break;
      case FILE_MODE::SHELF_POSITIONS:
        // The element is appended first and read in place, so the size handed to TooMany includes
        // it.
        fault = ReadRecord(path, line, section, shelves.emplace_back());
        if (!fault) {
          fault = TooMany(path, line.number, section, "shelves", shelves.size(),
                          LevelLimits::kMaxShelves);
        }
        break;
      case FILE_MODE::SHELF_STUFF:
        fault = ReadRecord(path, line, section, stuffs.emplace_back());
        if (!fault) {
          fault = TooMany(path, line.number, section, "decorations", stuffs.size(),
                          LevelLimits::kMaxDecorations);
        }
        break;
      case FILE_MODE::DESCENT_PARAMETER:
        fault = ReadRecord(path, line, section, level.descentParameter);
        break;
      case FILE_MODE::KAMIKAZE_PARAMETER:
        fault = ReadRecord(path, line, section, level.kamikazeParameter);
        break;
      case FILE_MODE::GOOD_PILOT_PARAMETER:
        fault = ReadRecord(path, line, section, level.goodPilotParameter);
        break;
      case FILE_MODE::CARROT_PARAMETER:
        if (std::optional<int> value = LevelLine::WholeInt(line.text)) {
          // Storing the value before its range is tested is enough, since a fault discards
          // `level`.
          level.carrotKillCount = *value;
          fault = RangeFault(
              path, line.number, section,
              LevelLimits::InRange(0, "carrotKillCount", *value, 0, LevelLimits::kMaxCount));
        } else {
          fault = WholeLineFault(path, line.number, section, "carrotKillCount", line.text,
                                 "an integer");
        }
        break;
      case FILE_MODE::ENEMY_APPEARANCE:
        fault = ReadRecord(path, line, section, appearances.emplace_back());
        // Added even when the record is at fault, to keep both vectors the same length.
        appearanceLines.push_back(line.number);
        if (!fault) {
          fault = TooMany(path, line.number, section, "appearances", appearances.size(),
                          LevelLimits::kMaxAppearances);
        }
        break;
      case FILE_MODE::ENEMY_LOOP_APPEARANCE:
        fault = ReadRecord(path, line, section, loopAppearances.emplace_back());
        loopLines.push_back(line.number);
        if (!fault) {
          fault = TooMany(path, line.number, section, "appearances", loopAppearances.size(),
                          LevelLimits::kMaxAppearances);
        }
        break;
      case FILE_MODE::BOSS_TYPE: {
        LevelLine fields(line.text);
        level.bossType = static_cast<BOSS_TYPE>(StringExt::EnumParse<BOSS_TYPE>(fields.Field(1)));
        // Both numbers must parse before either range is tested, and the first failure is the one
        // reported. The range calls repeat the field numbers 2 and 3 by hand; they must match the
        // ReadFloat calls.
        if (auto e = fields.ReadFloat(2, "bossHealth", level.bossHealth)) {
          fault = FieldFault(path, line.number, section, *e);
        } else if (auto e2 = fields.ReadFloat(3, "bossSpeed", level.bossSpeed)) {
          fault = FieldFault(path, line.number, section, *e2);
        } else if (auto e3 = LevelLimits::InRange(2, "bossHealth", level.bossHealth, 0.0f,
                                                  LevelLimits::kMaxBossHealth)) {
          fault = FieldFault(path, line.number, section, *e3);
        } else if (auto e4 = LevelLimits::InRange(3, "bossSpeed", level.bossSpeed, 0.0f,
                                                  LevelLimits::kMaxBossSpeed)) {
          fault = FieldFault(path, line.number, section, *e4);
        }
        bossLine = line.number;
        break;
      }
      case FILE_MODE::FOG:
        if (std::optional<int> value = LevelLine::WholeInt(line.text)) {
          level.fog = *value;
          fault = RangeFault(path, line.number, section,
                             LevelLimits::InRange(0, "fog", *value, 0, LevelLimits::kMaxFog));
        } else {
          fault = WholeLineFault(path, line.number, section, "fog", line.text, "an integer");
        }
        break;
      case FILE_MODE::FROG:
        fault = ReadRecord(path, line, section, level.frogParameter);
        break;
      case FILE_MODE::BOX_POINTS:
        if (std::optional<float> value = LevelLine::WholeFloat(line.text)) {
          level.boxPoints = *value;
          fault = RangeFault(
              path, line.number, section,
              LevelLimits::InRange(0, "boxPoints", *value, 0.0f, LevelLimits::kMaxBoxPoints));
        } else {
          fault =
              WholeLineFault(path, line.number, section, "boxPoints", line.text, "a real number");
        }
        break;
    }
    // The one exit for all sections: the cases only set `fault`, and no later line is read after a
    // bad one.
    if (fault) return fault;
  }

  level.shelfPositions = std::move(shelves);
  level.shelfStuffs = std::move(stuffs);
  level.enemyAppearances = std::move(appearances);
  // A loop list in a level without a boss is dropped.
  if (level.bossType != BOSS_TYPE::NONE) {
    level.enemyLoopAppearances = std::move(loopAppearances);
  } else {
    // This also removes a loop list copied from the old level. The dropped lines have been parsed
    // all the same, so a malformed one is a fault even without a boss; only the name, template and
    // delay checks are skipped.
    level.enemyLoopAppearances.clear();
    loopLines.clear();
  }
  // The drop total applies only to bonus-only levels, the coin caps only to the others.
  if (level.bossType == BOSS_TYPE::NONE && level.enemyAppearances.empty()) {
    level.bonusChanses.coinSilverCount = 0;
    level.bonusChanses.coinGoldCount = 0;
  } else {
    level.bonusChanses.totalCount = 0;
  }

  if (auto fault = CheckAppearances(path, FILE_MODE::ENEMY_APPEARANCE, level.enemyAppearances,
                                    appearanceLines, checks)) {
    return fault;
  }
  if (auto fault = CheckAppearances(path, FILE_MODE::ENEMY_LOOP_APPEARANCE,
                                    level.enemyLoopAppearances, loopLines, checks)) {
    return fault;
  }
  // The spawner runs a loop list round and round; delays that sum to (almost) nothing would
  // flood the field with a whole pass every frame.
  if (!level.enemyLoopAppearances.empty()) {
    float sum = 0;
    for (const EnemyAppearance& appearance : level.enemyLoopAppearances) {
      sum += appearance.deltaTime;
    }
    // The negated comparison also catches a NaN sum, which `sum < limit` would let through.
    // loopLines has one number for each loop entry, so front() exists here.
    if (!(sum >= LevelLimits::kMinLoopSeconds)) {
      return DataError{std::string(path), loopLines.front(), "deltaTime",
                       "ENEMY_LOOP_APPEARANCE field 2 (deltaTime): the delays of the loop list "
                       "sum to " +
                           engine::FormatFloat(sum) + " seconds; they must sum to at least " +
                           engine::FormatFloat(LevelLimits::kMinLoopSeconds)};
    }
  }
  // plantsLine and bossLine are 0 if the text had no such line; the names tested are then those
  // copied at the start.
  if (checks.knownNamesOnly) {
    for (int k = 0; k < 3; ++k) {
      if (EnumName(level.plants[k]).empty()) {
        return DataError{
            std::string(path), plantsLine, "plants",
            "PLANTS field " + std::to_string(k + 1) + " (plants): not a known fighter name"};
      }
    }
    if (EnumName(level.bossType).empty()) {
      return DataError{std::string(path), bossLine, "bossType",
                       "BOSS_TYPE field 1 (bossType): not a known boss name"};
    }
  }
  if (!checks.fragment) {
    if (auto fault = CheckPlayable(path, level, shelvesHeader, appearancesHeader)) return fault;
  }

  *this = std::move(level);
  return std::nullopt;
}

std::variant<GameLevel, DataError> GameLevel::Parse(std::string_view data, std::string_view path,
                                                    const LevelChecks& checks) {
  // Starting from a fresh level keeps values of an earlier one out, which FromString on a used
  // level would retain.
  GameLevel level;
  if (std::optional<DataError> fault = level.FromString(data, path, checks)) return *fault;
  return level;
}

std::string GameLevel::ToString() const {
  std::vector<std::string> lines;
  auto header = [&](FILE_MODE mode) { lines.push_back(SectionName(mode)); };

  // Headers are written even for a section without records; only the loop list and the fog are
  // left out whole when they do not apply.
  header(FILE_MODE::PLANTS);
  lines.push_back(StringExt::EnumText(plants[0]) + " " + StringExt::EnumText(plants[1]) + " " +
                  StringExt::EnumText(plants[2]));
  header(FILE_MODE::BONUS_CHANCES);
  lines.push_back(bonusChanses.ToString());
  header(FILE_MODE::SHELF_POSITIONS);
  for (const ShelfPosition& shelf : shelfPositions) {
    // Placeholder entries are left out: shelves of width 0 here, decorations without a name and
    // UNKNOWN appearances below. The last kind would be refused on reading, and a level that holds
    // placeholders does not come back equal.
    if (shelf.width != 0) lines.push_back(shelf.ToString());
  }
  header(FILE_MODE::SHELF_STUFF);
  for (const ShelfStuff& stuff : shelfStuffs) {
    if (!stuff.name.empty()) lines.push_back(stuff.ToString());
  }
  header(FILE_MODE::DESCENT_PARAMETER);
  lines.push_back(descentParameter.ToString());
  header(FILE_MODE::KAMIKAZE_PARAMETER);
  lines.push_back(kamikazeParameter.ToString());
  header(FILE_MODE::GOOD_PILOT_PARAMETER);
  lines.push_back(goodPilotParameter.ToString());
  header(FILE_MODE::CARROT_PARAMETER);
  lines.push_back(std::to_string(carrotKillCount));
  header(FILE_MODE::ENEMY_APPEARANCE);
  for (const EnemyAppearance& appearance : enemyAppearances) {
    if (appearance.enemyType != ENEMY_TYPE::UNKNOWN) lines.push_back(appearance.ToString());
  }
  // Matches FromString, which drops a loop list when there is no boss.
  if (bossType != BOSS_TYPE::NONE) {
    header(FILE_MODE::ENEMY_LOOP_APPEARANCE);
    for (const EnemyAppearance& appearance : enemyLoopAppearances) {
      if (appearance.enemyType != ENEMY_TYPE::UNKNOWN) lines.push_back(appearance.ToString());
    }
  }
  header(FILE_MODE::BOSS_TYPE);
  std::string boss = StringExt::EnumText(bossType);
  // Health and speed are fields 2 and 3, so a level with only a speed must still write its zero
  // health first; otherwise the speed would be read as health. If neither is positive, the name
  // stands alone.
  if (bossType != BOSS_TYPE::NONE && (bossHealth > 0 || bossSpeed > 0)) {
    boss += " " + engine::FormatFloat(bossHealth) + " " + engine::FormatFloat(bossSpeed);
  }
  lines.push_back(boss);
  // A missing section reads as 0 but a bare header as 1, so without fog not even the header may be
  // written.
  if (fog >= 1) {
    header(FILE_MODE::FOG);
    lines.push_back(std::to_string(fog));
  }
  header(FILE_MODE::FROG);
  lines.push_back(frogParameter.ToString());
  header(FILE_MODE::BOX_POINTS);
  lines.push_back(engine::FormatFloat(boxPoints));

  std::string text;
  // The line feed goes before each line but the first, so no empty line is left at the end.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}
