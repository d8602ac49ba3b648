// The executable itself, run as a user or a script would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct GameRun {
  int exitCode;
  std::string output;
};

GameRun RunGame(const std::string& args) {
  const std::string command = std::string(MF_MARROWFALL_EXE) + " " + args + " 2>&1";
  GameRun run{-1, {}};
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return run;
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "mf-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(HeadlessRunTest, RunsTheStartSceneAndSavesInTheDataFolder) {
  const GameRun run = RunGame("--headless --frames 600 --data-dir " + folder.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.dat"));
}

TEST_F(HeadlessRunTest, HelpVersionAndBadOptions) {
  const GameRun help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("Exit codes"), std::string::npos);
  EXPECT_EQ(RunGame("--version").output.rfind("marrowfall ", 0), 0u);
  const GameRun bad = RunGame("--frames many");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("'many'"), std::string::npos);
}

}  // namespace
