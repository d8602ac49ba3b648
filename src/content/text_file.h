// A file of texts: data/texts/NAME.tsv, UTF-8, one row per text and one column per language.
//
//   # a comment line
//   id<TAB>ENGLISH<TAB>GERMAN<TAB>...<TAB>CHINESE_2      (the header, the languages in order)
//   BUY_BUTTON<TAB>Buy<TAB>Kaufen<TAB>...<TAB>购买
//
// Inside a text "\n" stands for a line break, "\t" for a tab and "\\" for a backslash. Blank
// lines and lines starting with "#" are skipped. Problems are reported as "FILE:LINE: message";
// a row that cannot be read is left out, so the game shows its placeholder instead of crashing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/localized_text.h"

struct TextRow {
  std::string id;
  int line = 0;
  LocalizedText text;
};

class TextFile {
 public:
  // A larger text file is refused unread (the game's largest holds about 60 KiB).
  static constexpr size_t kMaxFileBytes = 4 << 20;

  // Reads the texts from `contents`; `label` names the file in messages. Every problem of
  // form is appended to `errors`: a row without an id and ten language columns, an empty
  // shown (CHINESE_2) text, a duplicate id (the first row is kept), a bad escape, text that is
  // not UTF-8, a wrong header.
  static TextFile Parse(std::string_view contents, std::string label,
                        std::vector<std::string>& errors);
  // Reads a file from disk; a file that cannot be read, or holds more than kMaxFileBytes,
  // gives an empty table and one error.
  static TextFile Read(const std::filesystem::path& path, std::vector<std::string>& errors);
  // Reads "texts/" + `name` under the game's data root, writing every problem to the log.
  static TextFile LoadFromDataRoot(std::string_view name);

  // The row with this id; nullptr when there is none.
  const TextRow* Find(std::string_view id) const;
  // The text with this id; the placeholder text when there is none.
  LocalizedText Get(std::string_view id) const;

  // Appends an error for every id of `expected` the file lacks and every id it has that
  // `expected` does not hold.
  void CheckIds(const std::vector<std::string>& expected, std::vector<std::string>& errors) const;

  const std::string& label() const { return label_; }
  const std::vector<TextRow>& rows() const { return rows_; }

 private:
  std::string label_;
  std::vector<TextRow> rows_;
  int lineCount_ = 0;
};

// The header line every text file starts with.
std::string TextFileHeader();
