// Files the game keeps but no longer uses: damaged saves and whatever stood in the way of a save
// (a folder or a link where the save's temporary or backup file belongs).
//
// Each is renamed in its folder to "<name>.<tag>-YYYYMMDD-HHMMSS" (local time, "-2", "-3"... for
// more in the same second), so a player or a developer can still look at it. Only the newest
// few of a file's put-aside names are kept: a save that keeps failing must not fill the disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PutAside {
 public:
  // How many put-aside names of one file are kept.
  static constexpr int kKept = 8;

  // Renames `path` (any kind of entry; a link is moved, not followed) to a put-aside name with
  // `tag` ("corrupt", "obstacle"); answers the new path, or none with the reason in `error`.
  static std::optional<std::filesystem::path> Move(const std::filesystem::path& path,
                                                   std::string_view tag, std::string* error);

  // Removes the oldest put-aside names of `file` and of its temporary and backup files until at
  // most `kept` are left. Answers how many were removed.
  static int Prune(const std::filesystem::path& file, int kept = kKept);
};

}  // namespace engine
