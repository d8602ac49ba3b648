// A headless battle never loads the libraries of the window, the pictures and HTTP (SDL,
// librsvg with cairo and GLib, libcurl): the loader's own record of a whole run of the game
// (LD_DEBUG=files, every library it maps, at start or by dlopen) names none of them. A
// screenshot, which draws, opens SDL and librsvg when it needs them, so the record does see
// libraries opened late.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "../engine/scratch_folder.h"

namespace {

struct LoaderRecord {
  int exitCode = -1;
  std::set<std::string> files;  // the names the loader mapped ("libpng16.so.16", ...)

  bool HasOneStartingWith(const std::string& prefix) const {
    for (const std::string& f : files)
      if (f.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

// Runs the game with `args` (its saves in `folder`) and reads what the loader mapped.
LoaderRecord RunAndRecord(const ScratchFolder& folder, const std::string& args) {
  const std::filesystem::path record = folder / "loader";
  const std::string command = "LD_DEBUG=files LD_DEBUG_OUTPUT='" + record.string() + "' '" +
                              MF_MARROWFALL_EXE + "' " + args + " --data-dir '" +
                              folder.path().string() + "' >/dev/null 2>&1";
  LoaderRecord out;
  const int status = std::system(command.c_str());
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The loader writes "loader.PID", one file per process.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().filename().string().rfind("loader.", 0) != 0) continue;
    std::istringstream lines(ReadBytes(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      const size_t at = line.find("file=");
      if (at == std::string::npos) continue;
      const size_t end = line.find_first_of(" [;", at);
      out.files.insert(line.substr(at + 5, end == std::string::npos ? end : end - at - 5));
    }
    std::filesystem::remove(entry.path());
  }
  return out;
}

const char* const kOpenedWhenNeeded[] = {"libSDL2",  "librsvg",    "libcairo",
                                         "libglib-", "libgobject", "libcurl"};

}  // namespace

TEST(HeadlessLibraries, AHeadlessBattleLoadsNoneOfTheWindowPictureOrHttpLibraries) {
  ScratchFolder folder;
  const LoaderRecord run = RunAndRecord(folder, "--headless --level 1 --bot --seed 1");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_TRUE(run.HasOneStartingWith("libpng16")) << "no loader record: LD_DEBUG was ignored";
  for (const char* library : kOpenedWhenNeeded)
    EXPECT_FALSE(run.HasOneStartingWith(library)) << library;
}

TEST(HeadlessLibraries, AScreenshotOpensSdlAndLibrsvgWhenItDraws) {
  ScratchFolder folder;
  const LoaderRecord run = RunAndRecord(
      folder, "--screenshot '" + (folder / "shot.png").string() + "' --level 1 --frames 1");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.HasOneStartingWith("libSDL2-2.0.so.0"));
  EXPECT_TRUE(run.HasOneStartingWith("librsvg-2.so.2"));
  EXPECT_FALSE(run.HasOneStartingWith("libcurl"));
}
