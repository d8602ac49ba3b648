// The regional translator's term table: the words placed straight in scenes (the logos'
// names, a few captions) in Chinese (column 1) and English (column 2), read once from
// data/texts/region_terms.txt. Rows are searched in order and the first match wins; a word in
// no row stays as it is. A missing or broken file leaves the table empty (nothing is
// translated) and says so in the log, naming the file and line.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class LanguageConfig {
 public:
  LanguageConfig() = delete;
  static constexpr const char* kFileName = "region_terms.txt";
  using Row = std::array<std::string, 3>;

  static const std::vector<Row>& languageArray();
  // Reads a table's text; each bad line is added to `errors` as "FILE:LINE: message".
  static std::vector<Row> Parse(std::string_view text, std::string_view fileName,
                                std::vector<std::string>& errors);
  // For tests: the next read reads the file again.
  static void Unload();
};
