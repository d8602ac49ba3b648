// The executable itself, run as a user or a script would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Starts the built game as a child process through the shell and judges it by its exit code, its
// merged stdout and stderr, and the files it leaves behind. Every run goes through RunGame, and
// the fixture gives each test a temporary folder of its own for saves. Runs that share that folder
// also share the save in it. For broken installs, DataRootWithStore builds a substitute data root
// there, and the MARROWFALL_DATA variable points the game at it.
struct GameRun {
  int exitCode;
  std::string output;
};

// The environment text is pasted straight before the executable, so it must be empty or shell
// assignments ending in a space, like "MARROWFALL_DATA='/x' ". The shell also splits args, so
// values with spaces need quotes.
GameRun RunGame(const std::string& environment, const std::string& args) {
  const std::string command = environment + std::string(MF_MARROWFALL_EXE) + " " + args + " 2>&1";
  GameRun run{-1, {}};
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // pclose waits for the child and returns a wait status, not the exit code, so it has to be
    // unpacked. Anything but a normal exit gives -1, as does a popen that fails.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return run;
}

GameRun RunGame(const std::string& args) {
  return RunGame("", args);
}

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "mf-app-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and pattern holds
    // the real folder name only afterwards.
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

TEST_F(HeadlessRunTest, EmptyOptionValuesAreUsageErrors) {
  for (const char* option : {"--format-level", "--screenshot", "--data-dir"}) {
    // The quotes make the shell pass a real empty argument; without them the option would simply
    // have no value after it.
    const GameRun run = RunGame(std::string("--headless --frames 1 ") + option + " ''");
    EXPECT_EQ(run.exitCode, 2) << option << ": " << run.output;
    EXPECT_NE(run.output.find("not an empty text"), std::string::npos) << run.output;
  }
}

// The console shows warnings and errors; the game's debug lines only with --verbose.
TEST_F(HeadlessRunTest, TheConsoleIsQuietUnlessVerbose) {
  const std::string args = "--headless --level 0 --bot --frames 240 --data-dir " + folder.string();
  const GameRun quiet = RunGame(args);
  EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
  for (const char* debug : {"constructor Upgrade", "SpendLife", "constructor Kelto_Platform"}) {
    EXPECT_EQ(quiet.output.find(debug), std::string::npos) << debug << "\n" << quiet.output;
  }
  const GameRun verbose = RunGame(args + " --verbose");
  EXPECT_EQ(verbose.exitCode, 0) << verbose.output;
  // Shows that the quiet run's silence means something: the same arguments do produce this line
  // once --verbose is added.
  EXPECT_NE(verbose.output.find("constructor Upgrade"), std::string::npos) << verbose.output;
}

// A data root that is the shipped one but for its store settings.
std::filesystem::path DataRootWithStore(const std::filesystem::path& folder,
                                        const char* storeJson) {
  const std::filesystem::path root = folder / "data";
  const std::filesystem::path shipped = MF_SOURCE_DATA_DIR;
  // The settings folder must be a real one. Were it a link like its neighbours, writing store.json
  // below would land in the shipped data. Links resolve from where they stand, so the shipped path
  // has to be absolute.
  std::filesystem::create_directories(root / "settings");
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().filename() != "settings")
      std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
  }
  for (const auto& entry : std::filesystem::directory_iterator(shipped / "settings")) {
    if (entry.path().filename() != "store.json")
      std::filesystem::create_symlink(entry.path(), root / "settings" / entry.path().filename());
  }
  if (storeJson) std::ofstream(root / "settings" / "store.json") << storeJson;
  return root;
}

// The name doubles as the case's folder name, so it must be unique; some contain spaces, hence the
// quoted paths in the command.
struct SaveOutcomeCase {
  const char* name;
  const char* storeJson;  // the shipped store settings; nullptr: none at all
  bool saveBlocked;       // a folder stands where the save goes
  const char* args;
  int exitCode;
  const char* message;
};

// A run that cannot keep the player's progress says so and exits 1; a broken install stops
// before it reads or writes the save.
TEST_F(HeadlessRunTest, ARunThatCannotSaveOrCannotSignSaysSoAndExitsOne) {
  const std::string validStore = "{\"prefix\": \"mrwfl\"}";
  const SaveOutcomeCase cases[] = {
      {"no store settings", nullptr, false, "--headless --frames 60", 1, "the install is broken"},
      {"huge number in the store settings",
       "{\"prefix\": \"mrwfl\",\n\"review_level_numbers\": [1e999]}", false,
       "--headless --frames 60", 1, "store.json:2:26: the number 1e999 is too large"},
      {"invalid prefix", "{\"prefix\": \"x\"}", false, "--headless --frames 60", 1,
       "the install is broken"},
      {"save blocked, headless", validStore.c_str(), true, "--headless --frames 60", 1,
       "could not be saved"},
      {"save blocked, battle", validStore.c_str(), true, "--headless --level 0 --frames 120", 1,
       "could not be saved"},
  };
  for (const SaveOutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path caseFolder = folder / c.name;
    const std::filesystem::path saves = caseFolder / "saves";
    std::filesystem::create_directories(saves);
    const std::filesystem::path root = DataRootWithStore(caseFolder, c.storeJson);
    std::string before = "a save of the player's that must not change\n";
    if (c.saveBlocked) {
      // A folder of that name keeps a file from being written there, even for a user whom file
      // permissions would not stop.
      std::filesystem::create_directory(saves / "prefs.dat");
    } else {
      std::ofstream(saves / "prefs.dat") << before;
    }
    const GameRun run = RunGame("MARROWFALL_DATA='" + root.string() + "' ",
                                std::string(c.args) + " --data-dir '" + saves.string() + "'");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    if (!c.saveBlocked) {
      std::ifstream in(saves / "prefs.dat");
      const std::string after((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
      EXPECT_EQ(after, before);
      // One entry means that no temporary or backup file was left beside the untouched save
      // either.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves),
                              std::filesystem::directory_iterator()),
                1);
    }
  }
}

}  // namespace
