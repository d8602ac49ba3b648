// Whole-file reads and crash-safe whole-file writes for the files the game keeps in its
// persistent-data folder (preferences, the install id).
//
// A write goes to "<file>.tmp" first, checks every write, flushes it to the disk and only then
// renames it over the file, so a crash at any moment leaves either the old file or the new one,
// never a mix. The folder is flushed too, so the rename itself survives a power cut.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AtomicWriteOptions {
  // Keep the file being replaced as "<file>.bak" (the last good copy when the new one is lost).
  bool keepBackup = false;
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
