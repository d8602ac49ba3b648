/*
 * Turns the text of the upgrade table into rows and looks levels up in them. `Read` fetches the
 * file and leaves the rest to `Parse`, which stops at the first fault and gives no partial table.
 * `Parse` insists on rising first ids because `For` stops at the first row past the level it
 * seeks.
 */
#include "app/upgrade_table.h"

#include <optional>
#include <string>

#include "app/command_line.h"
#include "battle/string_ext.h"
#include "engine/math/number.h"
#include "engine/storage/atomic_file.h"

std::variant<UpgradeTable, DataError> UpgradeTable::Parse(std::string_view text,
                                                          std::string_view path) {
  UpgradeTable table;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line end runs to the end of the text; `start` then passes the size,
    // which ends the loop.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> words =
        StringExt::SplitBlanks(line.substr(0, line.find("//")));
    // Blank and comment lines count too, so a fault names the line as an editor shows it.
    ++number;
    if (words.empty()) continue;
    auto fault = [&](const std::string& message) {
      return DataError{std::string(path), number, "", message};
    };
    const std::optional<int> firstId = engine::ParseInt(words[0]);
    if (!firstId) return fault("'" + std::string(words[0]) + "' is not a level id");
    Row row;
    row.firstId = *firstId;
    if (!table.rows_.empty() && row.firstId <= table.rows_.back().firstId)
      return fault("the first ids must rise from row to row");
    for (size_t i = 1; i < words.size(); ++i) {
      std::string error;
      auto items = ParseUpgradeList(words[i], error);
      if (!items) return fault(error);
      row.levels.insert(row.levels.end(), items->begin(), items->end());
    }
    table.rows_.push_back(std::move(row));
  }
  return table;
}

std::variant<UpgradeTable, DataError> UpgradeTable::Read(const std::filesystem::path& dataRoot) {
  const std::filesystem::path file = dataRoot / std::string(kRelativePath);
  std::string error;
  std::optional<std::string> text = engine::ReadWholeFile(file, &error);
  if (!text) return DataError{file.string(), 0, "", "cannot read the upgrade table: " + error};
  return Parse(*text, file.string());
}

// With rows from 1, 5 and 9, level 7 stops at 9 and gets the row of 5. The reference may point
// into this table and must not outlive it.
const UpgradeTable::Levels& UpgradeTable::For(int levelId) const {
  static const Levels kNone;
  const Levels* found = &kNone;
  if (levelId < -29) return kNone;
  for (const Row& row : rows_) {
    if (row.firstId > levelId) break;
    found = &row.levels;
  }
  return *found;
}
