// Whole-file reads and crash-safe whole-file writes for the files the game keeps in its
// persistent-data folder (preferences, the install id).
//
// A write goes to "<file>.tmp" first, checks every write, flushes it to the disk and only then
// renames it over the file in one step, so at every moment the file is complete: the old one or
// the new one, never a mix and never missing. The backup ("<file>.bak") is made before that as a
// second name of the old file (a hard link), so it never takes the file's place. The folder is
// flushed too, so the rename itself survives a power cut. Something other than a regular file
// at the temporary or backup name (a folder, a link) is put aside with a log line instead of
// blocking every later save.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AtomicWriteOptions {
  // Keep the file being replaced as "<file>.bak" (the last good copy when the new one is lost).
  bool keepBackup = false;
  // Test hook: called at each step of the write ("temp written", "backup made", "renamed"), so
  // a test can stop the process exactly there.
  void (*onStep)(const char* step) = nullptr;
};

// Writes `content` as the whole of `file`. On failure answers false, leaves the old file as it
// was, removes the half-written temporary file and puts the reason in `error`.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         const AtomicWriteOptions& options, std::string* error);

// The whole content of a regular file. None when it is missing, not a regular file or cannot be
// read; the reason goes to `error`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string* error);

// The names next to `file` that the atomic write uses.
std::filesystem::path TempPathFor(const std::filesystem::path& file);
std::filesystem::path BackupPathFor(const std::filesystem::path& file);

}  // namespace engine
