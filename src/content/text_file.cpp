/*
 * Turns a tab-separated text file into rows of ten texts and collects the problems it meets.
 * LoadFromDataRoot calls Read, which limits the size and hands the contents to Parse, then logs
 * the errors. Parse keeps a row only when its columns, id and escapes are in order, and Find, Get
 * and CheckIds work on the rows kept. The rows own their strings, so they outlive the contents
 * they were read from.
 */
#include "content/text_file.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/bounded_read.h"
#include "engine/storage/paths.h"

namespace {

std::string At(const std::string& label, int line) {
  return label + ":" + std::to_string(line) + ": ";
}

// The lead byte gives the number of continuation bytes, each of which must look like 10xxxxxx. For
// C3 A9, C3 asks for one more byte, A9 passes the mask test, and i moves on by 2.
bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    if (c < 0x80)
      extra = 0;
    else if (c >= 0xC2 && c <= 0xDF)
      extra = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      extra = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      extra = 3;
    else
      return false;
    // Checked before the bytes are read: a C3 at the very end leaves 1 byte, and 1 <= 1 refuses
    // it.
    if (s.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// Undoes the escapes of one column; false on an unknown escape or a trailing backslash.
bool Unescape(std::string_view field, std::string& out) {
  out.clear();
  if (field.find('\\') == std::string_view::npos) {
    out.assign(field);
    return true;
  }
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    // Steps onto the character after the backslash; reaching the end here means the backslash was
    // the last character.
    if (++i == field.size()) return false;
    switch (field[i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return false;
    }
  }
  return true;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    // Empty columns are kept, so "a", two tabs and "b" give three parts. At the last part tab is
    // npos, and substr cuts the huge length down to what is left.
    parts.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return parts;
}

}  // namespace

std::string TextFileHeader() {
  std::string header = "id";
  for (int i = 0; i < kLanguageCount; ++i) {
    header += '\t';
    header += EnumName(static_cast<LANGUAGE>(i));
  }
  return header;
}

TextFile TextFile::Parse(std::string_view contents, std::string label,
                         std::vector<std::string>& errors) {
  TextFile file;
  file.label_ = std::move(label);
  std::set<std::string, std::less<>> seen;
  bool headerSeen = false;
  int lineNumber = 0;
  size_t start = 0;
  while (start < contents.size()) {
    size_t end = contents.find('\n', start);
    if (end == std::string_view::npos) end = contents.size();
    std::string_view line = contents.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Files with Windows line ends leave a carriage return here, which would otherwise end up in
    // the last column.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const auto where = [&] { return At(file.label_, lineNumber); };
    if (!IsUtf8(line)) {
      errors.push_back(where() + "the line is not valid UTF-8");
      continue;
    }
    // The first usable line is taken as the header even when it reads wrong, so a file that starts
    // with a text row loses that row.
    if (!headerSeen) {
      headerSeen = true;
      if (line != TextFileHeader())
        errors.push_back(where() + "the header must read: " + TextFileHeader());
      continue;
    }
    const std::vector<std::string_view> parts = SplitTabs(line);
    const std::string id(parts[0]);
    // A good row has 11 parts, the id and ten languages; the message counts the languages alone.
    if (parts.size() != kLanguageCount + 1) {
      errors.push_back(where() + "text " + id + " has " + std::to_string(parts.size() - 1) +
                       " language columns instead of " + std::to_string(kLanguageCount));
      continue;
    }
    if (id.empty()) {
      errors.push_back(where() + "the row has no id");
      continue;
    }
    TextRow row{id, lineNumber, LocalizedText(std::string())};
    bool ok = true;
    // The loop goes on after a bad column so that each one is reported before the row is dropped.
    for (int i = 0; i < kLanguageCount; ++i) {
      if (!Unescape(parts[i + 1], row.text.values[i])) {
        errors.push_back(where() + "text " + id + ", column " +
                         std::string(EnumName(static_cast<LANGUAGE>(i))) +
                         ": unknown escape (use \\n, \\t or \\\\)");
        ok = false;
      }
    }
    if (!ok) continue;
    // This is only reported: the row stays, and its text shows as empty, not as the placeholder.
    if (row.text.values[static_cast<int>(LANGUAGE::CHINESE_2)].empty())
      errors.push_back(where() + "text " + id + " has an empty shown (CHINESE_2) column");
    // Ids are noted only after the checks above, so a row dropped for a bad escape does not block
    // a later good row with the same id.
    if (!seen.insert(id).second) {
      errors.push_back(where() + "duplicate text id " + id);
      continue;
    }
    file.rows_.push_back(std::move(row));
  }
  file.lineCount_ = lineNumber;
  if (!headerSeen) errors.push_back(At(file.label_, 1) + "the file has no header line");
  return file;
}

TextFile TextFile::Read(const std::filesystem::path& path, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    TextFile file;
    file.label_ = path.string();
    errors.push_back(path.string() + ":0: the text file cannot be read");
    return file;
  }
  // At most one byte past the limit is read, so that an endless file (a device) ends too.
  const std::string contents = engine::ReadAtMost(in, kMaxFileBytes + 1);
  // A file of exactly kMaxFileBytes passes; the extra byte read shows that there is more.
  if (contents.size() > kMaxFileBytes) {
    TextFile file;
    file.label_ = path.string();
    errors.push_back(path.string() + ":0: the text file is larger than " +
                     std::to_string(kMaxFileBytes) + " bytes");
    return file;
  }
  return Parse(contents, path.string(), errors);
}

TextFile TextFile::LoadFromDataRoot(std::string_view name) {
  std::vector<std::string> errors;
  TextFile file = Read(engine::DataRoot() / "texts" / name, errors);
  // Errors do not stop the load: the rows that could be read are returned.
  for (const std::string& e : errors) engine::LogWarning(e);
  return file;
}

// The pointer leads into rows_, so it is valid only as long as this TextFile.
const TextRow* TextFile::Find(std::string_view id) const {
  for (const TextRow& row : rows_)
    if (row.id == id) return &row;
  return nullptr;
}

// Returns a copy, so callers may drop the file once their table is filled.
LocalizedText TextFile::Get(std::string_view id) const {
  const TextRow* row = Find(id);
  return row ? row->text : LocalizedText();
}

void TextFile::CheckIds(const std::vector<std::string>& expected,
                        std::vector<std::string>& errors) const {
  const std::set<std::string, std::less<>> wanted(expected.begin(), expected.end());
  for (const TextRow& row : rows_)
    if (!wanted.count(row.id)) errors.push_back(At(label_, row.line) + "unknown text id " + row.id);
  // A missing id has no line of its own, so it is reported at the file's last line.
  for (const std::string& id : expected)
    if (!Find(id)) errors.push_back(At(label_, lineCount_) + "missing text id " + id);
}
