/*
 * Keeps typed preference values in memory and stores them as a text file of a header, one line per
 * value and a closing checksum. Construction runs Load, which settles a leftover temporary file
 * first, then takes the main file or else its backup and records the outcome in report_. Save
 * turns the values into text and hands it to the atomic writer unless stored_ shows that the file
 * already holds it. Serialize and Parse must change together, since one reads what the other
 * writes. Load and Save share keepBackup_, which protects a good backup from a damaged main file.
 */
#include "engine/storage/file_pref_store.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/put_aside.h"

namespace engine {
namespace {

// Parse compares this line whole, so changing the number makes files already written count as
// damaged.
constexpr std::string_view kHeader = "marrowfall-prefs 1";
constexpr std::string_view kChecksumTag = "crc32 ";

// The common reflected CRC-32, with its table built on the first call. "123456789" gives cbf43926
// and empty input gives 0. Changing it would make saved files fail their checksum.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Length of the well-formed UTF-8 sequence starting at `i`, or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  // Checks the bound before reading, so a sequence cut off by the end of the text gives 0.
  auto continuation = [&](size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  unsigned char b = byte(i);
  // Leads C0 and C1 are left out because they could only start overlong forms. C3 A9 gives 2,
  // while C3 followed by a plain letter gives 0.
  if (b >= 0xC2 && b <= 0xDF) return continuation(i + 1) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    if (!continuation(i + 1) || !continuation(i + 2)) return 0;
    unsigned char b1 = byte(i + 1);
    if (b == 0xE0 && b1 < 0xA0) return 0;  // overlong
    if (b == 0xED && b1 > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
    unsigned char b1 = byte(i + 1);
    if (b == 0xF0 && b1 < 0x90) return 0;  // overlong
    if (b == 0xF4 && b1 > 0x8F) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

// The result holds no raw tab or line break, so Parse can split lines and fields before it
// unescapes them. Well-formed UTF-8 stays readable; a stray byte such as 0xFF becomes \xff, so any
// string survives the round trip.
void AppendEscaped(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b >= 0x80) {
      if (size_t n = Utf8SequenceLength(s, i); n > 0) {
        out.append(s.substr(i, n));
        i += n;
        continue;
      }
    }
    switch (b) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // A byte of 0x80 or above gets here only when it starts no valid sequence. It is escaped
        // alone, and the byte after it is judged afresh.
        if (b < 0x20 || b == 0x7F || b >= 0x80) {
          out += "\\x";
          out += kHex[b >> 4];
          out += kHex[b & 0xF];
        } else {
          out += static_cast<char>(b);
        }
    }
    ++i;
  }
}

// Answers -1 for anything that is not a hex digit. Upper case is accepted although AppendEscaped
// writes lower case.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reverses AppendEscaped and refuses what that never writes raw, such as control characters. Bytes
// from 0x80 up pass unchecked. On failure `out` may hold part of the field, so callers must drop
// it.
bool Unescape(std::string_view s, std::string* out, std::string* error) {
  out->clear();
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c != '\\') {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        *error = "raw control character";
        return false;
      }
      *out += c;
      continue;
    }
    if (++i >= s.size()) {
      *error = "escape at the end of a field";
      return false;
    }
    switch (s[i]) {
      case '\\':
        *out += '\\';
        break;
      case 't':
        *out += '\t';
        break;
      case 'n':
        *out += '\n';
        break;
      case 'r':
        *out += '\r';
        break;
      case 'x': {
        // A digit beyond the end counts as -1, so a cut escape fails without reading past the
        // field. For \x1b, hi is 1 and lo is 11, which gives byte 27.
        int hi = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
        int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) {
          *error = "bad \\x escape";
          return false;
        }
        *out += static_cast<char>(hi * 16 + lo);
        // Moves to the second digit; the loop's own ++i then steps past it.
        i += 2;
        break;
      }
      default:
        *error = "unknown escape";
        return false;
    }
  }
  return true;
}

// The number must fill the whole field: "12a" fails because parsing stops at the letter, and a
// value out of range fails through `ec`. from_chars ignores the locale and takes no leading space
// or plus sign.
template <typename T>
bool ParseNumber(std::string_view s, T* value) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *value);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string LineError(size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// Moves a damaged file aside under a name that says so; the bytes are kept for a look later.
std::optional<std::filesystem::path> Quarantine(const std::filesystem::path& file,
                                                std::string* error) {
  return PutAside::Move(file, "corrupt", error);
}

// `values` is filled for GOOD alone, and `reason` stays empty for MISSING and GOOD.
struct FileRead {
  enum class Kind { MISSING, NOT_REGULAR, DAMAGED, GOOD } kind = Kind::MISSING;
  std::map<std::string, PrefStore::Value> values;
  std::string reason;
};

// Sorts a file into one of four kinds without changing anything on disk; Load decides what to do
// with it. Links are followed, so a link to a regular file is read as one.
FileRead ReadPrefsFile(const std::filesystem::path& file) {
  FileRead read;
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  // Tested before `ec`, which may be set for a missing file too.
  if (status.type() == std::filesystem::file_type::not_found) return read;
  if (ec || status.type() != std::filesystem::file_type::regular) {
    read.kind = FileRead::Kind::NOT_REGULAR;
    read.reason = ec ? ec.message() : "not a regular file";
    return read;
  }
  // Checked before reading, so a huge file is never pulled into memory. When file_size fails it
  // returns the largest possible number, so `ec` is tested after the call to keep that from
  // passing as a size.
  if (std::filesystem::file_size(file, ec) > FilePrefStore::kMaxFileBytes && !ec) {
    read.kind = FileRead::Kind::DAMAGED;
    read.reason = "far larger than any save";
    return read;
  }
  std::string error;
  std::optional<std::string> text = ReadWholeFile(file, &error);
  if (!text) {
    read.kind = FileRead::Kind::DAMAGED;
    read.reason = "cannot be read: " + error;
    return read;
  }
  if (!FilePrefStore::Parse(*text, &read.values, &error)) {
    read.kind = FileRead::Kind::DAMAGED;
    read.reason = error;
    return read;
  }
  read.kind = FileRead::Kind::GOOD;
  return read;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

}  // namespace

// file_ has to be set before the body runs, since Load derives the temporary and backup names from
// it.
FilePrefStore::FilePrefStore(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

// The map's key order makes equal values give equal text, which Save relies on to spot an
// unchanged state. An int 5 under "gold" becomes i, tab, gold, tab, 5.
std::string FilePrefStore::Serialize(const std::map<std::string, Value>& values) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : values) {
    char number[64];
    if (const int* i = std::get_if<int>(&value)) {
      text += "i\t";
      AppendEscaped(text, key);
      auto end = std::to_chars(number, number + sizeof number, *i).ptr;
      text += '\t';
      text.append(number, end);
    } else if (const float* f = std::get_if<float>(&value)) {
      text += "f\t";
      AppendEscaped(text, key);
      // Without a precision, to_chars writes the shortest text that reads back as the same float,
      // whatever the locale.
      auto end = std::to_chars(number, number + sizeof number, *f).ptr;
      text += '\t';
      text.append(number, end);
    } else {
      text += "s\t";
      AppendEscaped(text, key);
      text += '\t';
      AppendEscaped(text, std::get<std::string>(value));
    }
    text += '\n';
  }
  char checksum[16];
  // Covers the header and all value lines with their line breaks. The zero padding matters,
  // because Parse insists on exactly eight digits.
  std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(Crc32(text)));
  text += kChecksumTag;
  text += checksum;
  text += '\n';
  return text;
}

// Checks the checksum before looking at any line, and fills `values` only once the whole text is
// accepted. A failure leaves it empty, so no partly read set gets out.
bool FilePrefStore::Parse(std::string_view text, std::map<std::string, Value>* values,
                          std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  values->clear();
  if (text.empty()) {
    *error = "the file is empty";
    return false;
  }
  // The size test also keeps `text.size() - 2` below from wrapping round.
  if (text.size() < 2 || text.back() != '\n') {
    *error = "the file is cut short";
    return false;
  }
  // The checksum line is the last one; it covers every byte before it.
  size_t lastStart = text.rfind('\n', text.size() - 2);
  // With no earlier line break, the checksum line is the whole text and the body is empty.
  lastStart = lastStart == std::string_view::npos ? 0 : lastStart + 1;
  std::string_view body = text.substr(0, lastStart);
  std::string_view last = text.substr(lastStart, text.size() - 1 - lastStart);
  if (last.substr(0, kChecksumTag.size()) != kChecksumTag) {
    *error = "the checksum line is missing (the file is cut short or not a preferences file)";
    return false;
  }
  std::string_view digits = last.substr(kChecksumTag.size());
  std::uint32_t expected = 0;
  // The length is tested first, so the eight digits lie inside the text; eight hex digits also fit
  // 32 bits exactly.
  if (digits.size() != 8 ||
      std::from_chars(digits.data(), digits.data() + 8, expected, 16).ptr != digits.data() + 8) {
    *error = "the checksum line is malformed";
    return false;
  }
  if (Crc32(body) != expected) {
    *error = "the checksum does not match the content";
    return false;
  }

  size_t lineNumber = 0;
  size_t pos = 0;
  std::map<std::string, Value> parsed;
  while (pos < body.size()) {
    // Always finds a line break: a body that is not empty ends just after one.
    size_t end = body.find('\n', pos);
    std::string_view line = body.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line != kHeader) {
        *error = LineError(1, "not a preferences file of a known version");
        return false;
      }
      continue;
    }
    size_t tab1 = line.find('\t');
    size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // Exactly two tabs are allowed, as tabs inside keys and strings are escaped. In an int line
    // for "gold" they are at 1 and 6, so the key is the 4 characters from 2.
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
      *error = LineError(lineNumber, "expected type, key and value separated by tabs");
      return false;
    }
    std::string_view type = line.substr(0, tab1);
    std::string key;
    std::string fieldError;
    if (!Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), &key, &fieldError)) {
      *error = LineError(lineNumber, "key: " + fieldError);
      return false;
    }
    std::string_view raw = line.substr(tab2 + 1);
    Value value;
    if (type == "i") {
      int i = 0;
      if (!ParseNumber(raw, &i)) {
        *error = LineError(lineNumber, "bad integer");
        return false;
      }
      value = i;
    } else if (type == "f") {
      float f = 0;
      if (!ParseNumber(raw, &f)) {
        *error = LineError(lineNumber, "bad float");
        return false;
      }
      value = f;
    } else if (type == "s") {
      std::string s;
      if (!Unescape(raw, &s, &fieldError)) {
        *error = LineError(lineNumber, "value: " + fieldError);
        return false;
      }
      value = std::move(s);
    } else {
      *error = LineError(lineNumber, "unknown type");
      return false;
    }
    // emplace keeps the first entry and reports the clash. Keys are compared after unescaping, so
    // two spellings of one key also collide.
    if (!parsed.emplace(std::move(key), std::move(value)).second) {
      *error = LineError(lineNumber, "key appears twice");
      return false;
    }
  }
  // Reached when the file is just "crc32 00000000", which is the right checksum for an empty body.
  if (lineNumber == 0) {
    *error = "the header line is missing";
    return false;
  }
  *values = std::move(parsed);
  return true;
}

// Failures here end in notes and a report, not in an error to the caller; when neither file is
// usable, no values are loaded.
void FilePrefStore::Load() {
  std::vector<std::string> notes;
  std::string error;

  // An interrupted save never became the file; it is moved aside, never read. Only when the
  // file itself is missing (a save of an older build, which replaced it in two steps, was
  // stopped in between) is a complete temporary file the newest save: it is finished.
  const std::filesystem::path temp = TempPathFor(file_);
  std::error_code ec;
  // symlink_status does not follow links, so a link at the temporary name is left alone here; the
  // next atomic write clears that name.
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temp, ec))) {
    const bool mainMissing =
        std::filesystem::symlink_status(file_, ec).type() == std::filesystem::file_type::not_found;
    bool finished = false;
    // The checksum proves that the temporary file was written to its end, so it is checked before
    // the rename. If the rename fails, the file is moved aside like any other leftover.
    if (mainMissing && ReadPrefsFile(temp).kind == FileRead::Kind::GOOD) {
      std::filesystem::rename(temp, file_, ec);
      finished = !ec;
    }
    if (finished) {
      notes.push_back("finished the interrupted save " + temp.string());
    } else if (auto target = Quarantine(temp, &error)) {
      report_.quarantined.push_back(*target);
      notes.push_back("an unfinished save " + temp.string() + " was moved aside to " +
                      target->string());
    } else {
      std::filesystem::remove(temp, ec);
      notes.push_back("an unfinished save " + temp.string() + " was removed");
    }
  }

  // Read after the step above, so a save just finished there is loaded as the main file.
  FileRead main = ReadPrefsFile(file_);
  if (main.kind == FileRead::Kind::GOOD) {
    values_ = std::move(main.values);
    report_.source = PrefLoadSource::MAIN;
    // Set for the main file alone: values taken from a backup are not in file_ yet, so the next
    // Save has to write them. Serializing again gives the form that Save compares with.
    stored_ = Serialize(values_);
  } else {
    const std::filesystem::path backup = BackupPathFor(file_);
    FileRead saved = ReadPrefsFile(backup);
    // Neither file exists, as on a first run; this adds no note, and the source becomes NO_FILE
    // instead of DEFAULTS.
    const bool nothingSaved =
        main.kind == FileRead::Kind::MISSING && saved.kind == FileRead::Kind::MISSING;
    if (main.kind == FileRead::Kind::MISSING && !nothingSaved) {
      notes.push_back(file_.string() + " is missing");
    } else if (main.kind == FileRead::Kind::NOT_REGULAR) {
      // WriteFileAtomically refuses such a place too, so saves fail until it is freed.
      notes.push_back(file_.string() + " cannot be used (" + main.reason + "); left as it is");
    } else if (main.kind == FileRead::Kind::DAMAGED) {
      if (auto target = Quarantine(file_, &error)) {
        report_.quarantined.push_back(*target);
        notes.push_back(file_.string() + " is damaged (" + main.reason + "); moved it aside to " +
                        target->string());
      } else {
        // The damaged file is still in place, and a save that kept a backup would put it over the
        // backup, which may be the last good copy.
        keepBackup_ = false;
        notes.push_back(file_.string() + " is damaged (" + main.reason +
                        ") and could not be moved aside (" + error + ")");
      }
    }

    switch (saved.kind) {
      case FileRead::Kind::GOOD:
        // The backup file itself stays where it is; only its values are taken.
        values_ = std::move(saved.values);
        report_.source = PrefLoadSource::BACKUP;
        notes.push_back("loaded the backup " + backup.string());
        break;
      case FileRead::Kind::MISSING:
        report_.source = nothingSaved ? PrefLoadSource::NO_FILE : PrefLoadSource::DEFAULTS;
        if (!nothingSaved) notes.push_back("there is no backup; using defaults");
        break;
      case FileRead::Kind::NOT_REGULAR:
        report_.source = PrefLoadSource::DEFAULTS;
        notes.push_back("the backup " + backup.string() + " cannot be used (" + saved.reason +
                        "); using defaults");
        break;
      case FileRead::Kind::DAMAGED:
        report_.source = PrefLoadSource::DEFAULTS;
        if (auto target = Quarantine(backup, &error)) {
          report_.quarantined.push_back(*target);
          notes.push_back("the backup " + backup.string() + " is damaged too (" + saved.reason +
                          "); moved it aside to " + target->string() + "; using defaults");
        } else {
          notes.push_back("the backup " + backup.string() + " is damaged too (" + saved.reason +
                          "); using defaults");
        }
        break;
    }
  }

  if (!notes.empty()) {
    report_.message = "prefs: " + Join(notes, "; ");
    LogWarning(report_.message);
  }
  if (!report_.quarantined.empty()) PutAside::Prune(file_);
}

// Answers true when the file holds the current values, even if nothing had to be written. On
// failure values_ is untouched, so a later call can try again.
bool FilePrefStore::Save() {
  std::string text = Serialize(values_);
  // Nothing changed since the file was read or last written: it already holds these values.
  std::error_code ec;
  // The file is looked for as well, so one deleted during the run is written again even with
  // unchanged values.
  if (stored_ && *stored_ == text && std::filesystem::is_regular_file(file_, ec)) return true;
  std::string error;
  AtomicWriteOptions options;
  options.keepBackup = keepBackup_;
  options.onStep = onStep_;
  if (!WriteFileAtomically(file_, text, options, &error)) {
    LogError("prefs: could not save " + file_.string() + ": " + error +
             "; the values stay in memory and the last saved file is kept");
    lastSaveFailed_ = true;
    // The write can fail after the rename, while flushing the folder, so what the file holds is
    // uncertain. Forgetting the stored text makes the next Save write in full.
    stored_.reset();
    return false;
  }
  // The main file is now a whole one, so later saves may keep it as the backup again.
  keepBackup_ = true;
  lastSaveFailed_ = false;
  stored_ = std::move(text);
  return true;
}

}  // namespace engine
