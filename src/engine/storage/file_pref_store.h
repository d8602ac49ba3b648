// The preference store kept in a file of the persistent-data folder (e.g. prefs.dat).
//
// The file is read once, when the store is made; `Save` writes the whole map through a temporary
// file that is flushed and renamed over the old one in one step, and the file it replaces stays
// as "<file>.bak" (atomic_file.h), so the file is a complete save at every moment. A damaged
// file (unreadable, cut short, empty, garbage, failing its checksum) is never overwritten: it is
// moved aside as "<file>.corrupt-YYYYMMDD-HHMMSS", the backup is read in its place, and one
// warning tells what happened; only the newest few put-aside files are kept (put_aside.h). A
// failed save logs an error, answers false and keeps the values in memory, so a later save can
// still succeed; `lastSaveFailed` tells the run's end whether the file holds the latest values.
// A save of the values the file already holds (read or last written by this store) writes nothing.
//
// The file is UTF-8 text:
//   marrowfall-prefs 1
//   i<TAB>key<TAB>42            one entry a line: type (i, f, s), key, value
//   f<TAB>key<TAB>0.1           floats in their shortest exact form
//   s<TAB>key<TAB>text          keys and strings escape \\ \t \n \r and odd bytes as \xHH
//   crc32 1a2b3c4d              CRC-32 of every byte before this line
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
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

  // A file larger than this is no save of ours: it is put aside unread.
  static constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

  bool Save() override;

  const std::filesystem::path& path() const { return file_; }
  bool lastSaveFailed() const override { return lastSaveFailed_; }
  // Test hook: called at each step of every save (see AtomicWriteOptions::onStep).
  void SetSaveStepHook(void (*onStep)(const char* step)) { onStep_ = onStep; }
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
  bool lastSaveFailed_ = false;
  // The file form of what the file holds, when this store read or wrote it: a save of the same
  // values writes nothing.
  std::optional<std::string> stored_;
  void (*onStep_)(const char* step) = nullptr;
};

}  // namespace engine
