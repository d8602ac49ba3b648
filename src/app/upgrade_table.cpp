#include "app/upgrade_table.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "engine/storage/atomic_file.h"

namespace {

// The blank-separated words of a line, the comment left out.
std::vector<std::string_view> Words(std::string_view line) {
  line = line.substr(0, line.find("//"));
  std::vector<std::string_view> words;
  size_t start = 0;
  while (true) {
    start = line.find_first_not_of(" \t\r", start);
    if (start == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

}  // namespace

std::variant<UpgradeTable, DataError> UpgradeTable::Parse(std::string_view text,
                                                          std::string_view path) {
  UpgradeTable table;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::vector<std::string_view> words = Words(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (words.empty()) continue;
    auto fault = [&](const std::string& message) {
      return DataError{std::string(path), number, "", message};
    };
    Row row;
    const auto [ptr, ec] =
        std::from_chars(words[0].data(), words[0].data() + words[0].size(), row.firstId);
    if (ec != std::errc() || ptr != words[0].data() + words[0].size())
      return fault("'" + std::string(words[0]) + "' is not a level id");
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
