/*
 * Resolves the two base folders on first use, keeps them for the process, and reads text files
 * below the data root. Both folders live in one shared `PathState`; the setters and `ForgetPaths`
 * change it, and the getters fill what is still unset. `ReadTextResource` checks the relative
 * path, then the size, and only then reads the file.
 */
#include "engine/storage/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

struct PathState {
  std::optional<std::filesystem::path> dataRoot;
  std::optional<std::filesystem::path> persistent;
  bool persistentEnsured = false;
};

PathState& State() {
  static PathState state;
  return state;
}

std::filesystem::path DefaultDataRoot() {
  // An empty variable counts as unset, since an empty root would make resource paths relative to
  // the working folder.
  if (const char* env = std::getenv("MARROWFALL_DATA"); env != nullptr && *env != '\0') {
    return env;
  }
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    LogWarning("paths: cannot find the executable (" + ec.message() + "); using ./data");
    return "data";
  }
  return exe.parent_path() / "data";
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  // The user database is asked only when HOME is unset or empty, as it may be for a process
  // started without a login shell.
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  return ".";
}

std::filesystem::path DefaultPersistentPath() {
  // XDG asks to ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "marrowfall";
  }
  return HomeFolder() / ".local" / "share" / "marrowfall";
}

// A path that stays under the data root: relative, and never stepping up out of it.
bool StaysInside(const std::filesystem::path& relative) {
  // The check is on the written path and resolves nothing: "levels/../a.txt" is refused although
  // it would end inside, while "a..b.txt" passes because whole components are compared. Symbolic
  // links are not looked at.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

const std::filesystem::path& DataRoot() {
  PathState& state = State();
  if (!state.dataRoot) state.dataRoot = DefaultDataRoot();
  return *state.dataRoot;
}

void SetDataRoot(const std::filesystem::path& root) {
  State().dataRoot = root;
}

const std::filesystem::path& PersistentDataPath() {
  PathState& state = State();
  if (!state.persistent) state.persistent = DefaultPersistentPath();
  if (!state.persistentEnsured) {
    // Tried once per folder; a failure is told once and shows again when a file is written.
    state.persistentEnsured = true;
    std::error_code ec;
    std::filesystem::create_directories(*state.persistent, ec);
    if (ec) {
      LogWarning("paths: cannot create the data folder " + state.persistent->string() + ": " +
                 ec.message());
    }
  }
  return *state.persistent;
}

void SetPersistentDataPath(const std::filesystem::path& folder) {
  State().persistent = folder;
  // The new folder has not been created yet, so the next `PersistentDataPath` call must try again.
  State().persistentEnsured = false;
}

void ForgetPaths() {
  // This destroys the stored paths, so a reference taken earlier from `DataRoot` or
  // `PersistentDataPath` must not be used afterwards.
  State() = PathState{};
}

std::optional<std::string> ReadTextResource(std::string_view relativePath) {
  const std::filesystem::path relative{std::string(relativePath)};
  if (!StaysInside(relative)) {
    LogWarning("resources: refused the path \"" + std::string(relativePath) +
               "\" (it must stay inside the data folder)");
    return std::nullopt;
  }
  const std::filesystem::path file = DataRoot() / relative;
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(file, code);
  // A failed size query is not reported here: a missing file goes on to `ReadWholeFile`, whose
  // error is then logged. A file of exactly the limit is still read.
  if (!code && size > kMaxTextResourceBytes) {
    LogWarning("resources: refused " + file.string() + ": it holds " + std::to_string(size) +
               " bytes, more than a data file may (" + std::to_string(kMaxTextResourceBytes) + ")");
    return std::nullopt;
  }
  std::string error;
  std::optional<std::string> text = ReadWholeFile(file, &error);
  if (!text) LogWarning("resources: cannot read " + file.string() + ": " + error);
  return text;
}

}  // namespace engine
