// `marrowfall --script`: the executable driven by script files, headless, in the battle of
// `--level`, as a test of a screen journey would drive it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one run of the game leaves behind. The exit code stays -1 when the shell could not be
// started or the game was ended by a signal, so neither a test expecting 0 nor one expecting 2 can
// pass on such a run.
struct ScriptRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Searching backwards from position 0 can match only at the start of the line, so a prefix found
// further along doesn't count. The lines come back in printing order and without their newline,
// which lets tests compare them whole.
std::vector<std::string> LinesStarting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

class ScriptRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and the
    // folder's real name is known only after the call.
    std::string pattern = (fs::temp_directory_path() / "mf-script-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  // Writes `script` to a file and runs the game on it (by default headless, in the battle of
  // level 4, which opens with no tutorial hint).
  ScriptRun Run(const std::string& script, const std::string& options = "--headless --level 4",
                const std::string& environment = "") {
    // Runs within one test overwrite the same script and error files but share the saves folder,
    // so a second run starts from what the first one saved.
    const fs::path file = folder / "journey.txt";
    // The unnamed stream is closed at the end of this statement, so the script is fully on disk
    // before the game opens it.
    std::ofstream(file) << script;
    const fs::path err = folder / "stderr.txt";
    // The environment text goes straight before the executable, as shell assignments for this
    // command alone, so it has to end in a space. Errors go to a file of their own to keep them
    // out of the piped output.
    const std::string command = environment + std::string(MF_MARROWFALL_EXE) + " " + options +
                                " --seed 5 --data-dir " + (folder / "saves").string() +
                                " --script " + file.string() + " 2>" + err.string();
    ScriptRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
      // pclose waits for the game and gives a wait status, not the exit code, which has to be
      // unpacked from it.
      const int status = pclose(pipe);
      run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.err = ReadFile(err);
    return run;
  }

  fs::path folder;
};

// The space after the name makes it match whole: "Pause" would not be found in "control:
// PauseButton 1190 18 70 70".
bool HasControl(const std::vector<std::string>& controls, const std::string& name) {
  for (const std::string& line : controls)
    if (line.rfind("control: " + name + " ", 0) == 0) return true;
  return false;
}

TEST_F(ScriptRunTest, TapsThePauseButtonAndResumesFromThePauseScreen) {
  const ScriptRun run =
      Run("# pause and resume the first battle\n"
          "120 controls\n"
          "121 tap PauseButton\n"
          "150 controls   # the pause screen is up\n"
          "151 tap PauseResume\n"
          "160 controls\n"
          "160 state\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The lines of all three listings land in one list, so the first belongs to frame 120 and the
  // last to frame 160. Four is the least that leaves two for the pause screen between them.
  const std::vector<std::string> controls = LinesStarting(run.out, "control: ");
  // Before the pause, the pause button only; during it, the pause screen's controls; after
  // it, the pause button only again.
  ASSERT_GE(controls.size(), 4u) << run.out;
  // Left, top, width and height in window pixels: the centre is 1190 + 35 = 1225 and 18 + 35 = 53,
  // the point the click test below uses. Moving the button means changing both tests.
  EXPECT_EQ(controls[0], "control: PauseButton 1190 18 70 70");
  EXPECT_TRUE(HasControl(controls, "PauseResume")) << run.out;
  EXPECT_EQ(controls.back(), controls[0]);
  EXPECT_EQ(
      LinesStarting(run.out, "state: "),
      std::vector<std::string>{
          "state: scene=02_back_0+02_game menu=GameMenu popup=- coins=0 medals=2 lives=5 level=4"});
}

TEST_F(ScriptRunTest, ClicksAndKeysReachTheBattle) {
  // A click on the pause button's centre in window pixels, then the back key resumes.
  const ScriptRun run =
      Run("120 click 1225 53\n"
          "150 controls\n"
          "151 key Esc\n"
          "160 controls\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> controls = LinesStarting(run.out, "control: ");
  EXPECT_TRUE(HasControl(controls, "PauseResume"));
  EXPECT_EQ(controls.back().rfind("control: PauseButton", 0), 0u);
}

TEST_F(ScriptRunTest, TheFirstLevelsHintIsClosedByItsButton) {
  const ScriptRun run =
      Run("100 controls  # the hint is up over the paused battle\n"
          "101 tap HintClose\n"
          "110 controls\n",
          "--headless --level 0");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> controls = LinesStarting(run.out, "control: ");
  // Two controls while the hint is up and one after it is closed. The order of the first two is
  // left open, so the hint's button is looked for in both.
  ASSERT_EQ(controls.size(), 3u) << run.out;
  EXPECT_TRUE(HasControl({controls[0], controls[1]}, "HintClose")) << run.out;
  EXPECT_EQ(controls[2].rfind("control: PauseButton", 0), 0u) << run.out;
}

// A tap on an absent control is no script error: it is reported on the error stream, the later
// state command still prints and the exit code stays 0.
TEST_F(ScriptRunTest, AMissingControlIsSaidAndTheRunGoesOn) {
  const ScriptRun run = Run("10 tap NoSuchButton\n20 state\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("script: no control NoSuchButton\n"), std::string::npos) << run.err;
  EXPECT_EQ(LinesStarting(run.out, "state: ").size(), 1u);
}

TEST_F(ScriptRunTest, QuitEndsTheRunAndTheBackKeyPausesTheBattle) {
  // Only the state of frame 10 is printed, as quit at frame 20 comes before the one at frame 30.
  EXPECT_EQ(LinesStarting(Run("10 state\n20 quit\n30 state\n").out, "state: ").size(), 1u);
  const std::vector<std::string> states =
      LinesStarting(Run("130 key Esc\n140 state\n").out, "state: ");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_NE(states[0].find("popup=PauseMenu"), std::string::npos) << states[0];
}

TEST_F(ScriptRunTest, WritesAScreenshot) {
  // The space in the name is deliberate: shot has to take the rest of its line as one path.
  const fs::path shot = folder / "paused battle.png";
  const ScriptRun run = Run("120 tap PauseButton\n130 shot " + shot.string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(fs::exists(shot));
  // A PNG file starts with a non-text byte, and the letters follow from the second byte on.
  EXPECT_EQ(ReadFile(shot).substr(1, 3), "PNG");
}

// Leaving out --headless is what selects the window. The state command after quit must print
// nothing, which shows that the script ended the run and not the limit of 600 frames.
TEST_F(ScriptRunTest, DrivesTheWindowToo) {
  // The window on SDL's dummy video driver, without a sound device.
  const ScriptRun run =
      Run("120 tap PauseButton\n150 controls\n151 quit\n160 state\n", "--level 4 --frames 600",
          "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> controls = LinesStarting(run.out, "control: ");
  EXPECT_TRUE(HasControl(controls, "PauseResume")) << run.out;
  EXPECT_TRUE(LinesStarting(run.out, "state: ").empty());
}

TEST_F(ScriptRunTest, ErrorsNameTheFileAndLineAndExitWithTwo) {
  struct Case {
    std::string script;
    std::string message;  // after "FILE:LINE: "
  };
  const Case cases[] = {
      {"10 state\n\n# fine so far\nten state\n", "4: a line starts with its frame"},
      {"-1 state\n", "1: a line starts with its frame"},
      {"20 state\n10 state\n", "2: frame 10 comes after frame 20"},
      {"5\n", "1: frame 5 has no command"},
      {"5 jump\n", "1: unknown command 'jump'"},
      {"5 click 10\n", "1: click takes 2 arguments, not 1"},
      {"5 click 1280 10\n", "1: click needs X Y inside the 1280x720 window"},
      {"5 tap\n", "1: tap takes 1 argument, not 0"},
      {"5 key Hyper\n", "1: unknown key 'Hyper'"},
      {"5 shot picture.jpg\n", "1: shot writes a PNG file"},
      {"5 type\n", "1: type needs a text"},
      {"5 state now\n", "1: state takes 0 arguments, not 1"},
  };
  for (const Case& c : cases) {
    const ScriptRun run = Run(c.script);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    const std::string where = (folder / "journey.txt").string() + ":";
    EXPECT_EQ(run.err.rfind(where + c.message, 0), 0u) << run.err;
    // Some scripts have a valid state command before the bad line, so empty output shows that the
    // whole script is checked before anything is played.
    EXPECT_EQ(run.out, "") << c.script;
  }
}

TEST_F(ScriptRunTest, AMissingScriptIsABadCommandLine) {
  // Built by hand because Run always writes its script file first. Both streams are joined here,
  // as only the message is looked for.
  const std::string command = std::string(MF_MARROWFALL_EXE) + " --headless --script " +
                              (folder / "none.txt").string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(output.find("none.txt: the script cannot be read"), std::string::npos) << output;
}

}  // namespace
