/*
 * Reads the regional translator's terms, rows of three tab-separated fields, and keeps them for
 * the run. languageArray loads the file at its first call and logs what is wrong with it, while
 * Parse touches no shared state and can check any text. Bad rows are reported and skipped, so the
 * good ones still load.
 */
#include "content/language_config.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace {

std::unique_ptr<std::vector<LanguageConfig::Row>>& Loaded() {
  static std::unique_ptr<std::vector<LanguageConfig::Row>> table;
  return table;
}

}  // namespace

// Rows that are empty or start with '#' are passed over but still counted, so the reported numbers
// match the file.
std::vector<LanguageConfig::Row> LanguageConfig::Parse(std::string_view text,
                                                       std::string_view fileName,
                                                       std::vector<std::string>& errors) {
  std::vector<Row> rows;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!header) {  // the column names
      header = true;
      continue;
    }
    Row row;
    size_t start = 0;
    int column = 0;
    for (; column < 3; ++column) {
      const size_t tab = line.find('\t', start);
      // Without a further tab, the length computed from npos is still huge and substr stops at the
      // line's end.
      row[static_cast<size_t>(column)] = line.substr(start, tab - start);
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    // Three fields end the loop at column 2, two at column 1, and four run it to 3, so only
    // exactly three pass. The version may be empty, the terms may not.
    if (column != 2 || row[1].empty() || row[2].empty()) {
      errors.push_back(std::string(fileName) + ":" + std::to_string(number) +
                       ": expected a version, a Chinese and an English term");
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

const std::vector<LanguageConfig::Row>& LanguageConfig::languageArray() {
  auto& table = Loaded();
  if (!table) {
    const std::filesystem::path path = engine::DataRoot() / "texts" / kFileName;
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> errors;
    if (!file) {
      errors.push_back(path.string() + ": missing; scene words stay as they are");
      // An empty table is stored for a missing file too, so it is neither looked for nor logged
      // again until Unload.
      table = std::make_unique<std::vector<Row>>();
    } else {
      std::stringstream text;
      text << file.rdbuf();
      table = std::make_unique<std::vector<Row>>(Parse(text.str(), path.string(), errors));
    }
    for (const std::string& e : errors) engine::Log(e);
  }
  return *table;
}

// Ends the life of the rows, so references from languageArray must not be used afterwards; its
// next call reads the file again.
void LanguageConfig::Unload() {
  Loaded().reset();
}
