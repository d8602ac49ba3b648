// Where the game's files are: the data root (read-only game data: levels, figures, sounds,
// settings) and the persistent-data folder (saves, the install id, statistics).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The data root: set explicitly, else $MARROWFALL_DATA, else `data/` next to the executable.
const std::filesystem::path& DataRoot();
void SetDataRoot(const std::filesystem::path& root);

// The persistent-data folder (created on first use): set explicitly (--data-dir, tests), else
// $XDG_DATA_HOME/marrowfall, else ~/.local/share/marrowfall.
const std::filesystem::path& PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& folder);

// Forgets the data root and persistent-data folder set so far: the next reads take the defaults
// again, as a new process would.
void ForgetPaths();

// The largest text resource read: no data file of the game comes near it, and a larger one
// (a mistake, or an endless device behind the name) is refused unread.
inline constexpr std::uintmax_t kMaxTextResourceBytes = 16u << 20;

// Reads a text file under the data root, e.g. "levels/intro.txt". None when it is missing,
// unreadable or larger than kMaxTextResourceBytes (a log line names the file).
std::optional<std::string> ReadTextResource(std::string_view relativePath);

}  // namespace engine
