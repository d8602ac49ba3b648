// The preference store kept in a file of the persistent-data folder (e.g. prefs.dat).
//
// The file is read once, when the store is made; `Save` writes the whole map through a temporary
// file that is flushed and renamed over the old one, and the file it replaces stays as
// "<file>.bak". A damaged file (unreadable, cut short, empty, garbage, failing its checksum) is
// never overwritten: it is moved aside as "<file>.corrupt-YYYYMMDD-HHMMSS", the backup is read in
// its place, and one log line tells what happened. A failed save logs one line, answers false
// and keeps the values in memory, so a later save can still succeed.
//
// The file is UTF-8 text:
//   marrowfall-prefs 1
//   i<TAB>key<TAB>42            one entry a line: type (i, f, s), key, value
//   f<TAB>key<TAB>0.1           floats in their shortest exact form
//   s<TAB>key<TAB>text          keys and strings escape \\ \t \n \r and odd bytes as \xHH
//   crc32 1a2b3c4d              CRC-32 of every byte before this line
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/pref_store.h"

namespace engine {

// Where the values of a file store came from.
enum class PrefLoadSource : int {
  NO_FILE,   // no file yet (first run): defaults
  MAIN,      // the file itself
  BACKUP,    // the file was missing or damaged; the backup was read
  DEFAULTS,  // the file and its backup were missing or damaged: defaults
};

struct PrefLoadReport {
  PrefLoadSource source = PrefLoadSource::NO_FILE;
  // Where damaged files were moved aside, in the order they were found.
  std::vector<std::filesystem::path> quarantined;
  // The log line written while loading; empty when there was nothing to tell.
  std::string message;
};

class FilePrefStore final : public PrefStore {
 public:
  explicit FilePrefStore(std::filesystem::path file);

  bool Save() override;

  const std::filesystem::path& path() const { return file_; }
  const PrefLoadReport& loadReport() const { return report_; }

  // The file form of a map, and back. `Parse` answers false with a reason naming the line.
  static std::string Serialize(const std::map<std::string, Value>& values);
  static bool Parse(std::string_view text, std::map<std::string, Value>* values,
                    std::string* error);

 private:
  void Load();

  std::filesystem::path file_;
  PrefLoadReport report_;
  // False while a damaged file could not be moved aside: the next save must not make it the
  // backup in place of the good one.
  bool keepBackup_ = true;
};

}  // namespace engine
