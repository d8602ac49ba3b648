// Battles played by the bot with a fixed level and seed give the result lines recorded when
// they were first played: the same seed plays the same battle, whatever the engine does to
// get there faster. The recorded levels are kept as they were then (tests/data/battles/levels),
// played in place of the game's own levels of the same ids, which are free to change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RecordedBattle {
  int level;
  int seed;
  std::string result;
};

std::vector<RecordedBattle> LoadRecorded() {
  std::vector<RecordedBattle> out;
  std::ifstream in(std::string(MF_TEST_DATA_DIR) + "/battles/recorded_results.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    RecordedBattle b;
    fields >> b.level >> b.seed >> std::ws;
    std::getline(fields, b.result);
    out.push_back(b);
  }
  return out;
}

std::string RecordedLevelFile(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "/battles/levels/level_%02d.txt", level);
  return std::string(MF_TEST_DATA_DIR) + name;
}

// The result line of one headless bot battle in a data folder of its own.
std::string PlayedResult(int level, int seed) {
  std::string pattern = (std::filesystem::temp_directory_path() / "mf-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "no temporary folder";
  const std::string command = std::string(MF_MARROWFALL_EXE) + " --headless --bot --level " +
                              std::to_string(level) + " --level-file " + RecordedLevelFile(level) +
                              " --seed " + std::to_string(seed) + " --data-dir " + pattern +
                              " 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  std::filesystem::remove_all(pattern);
  const size_t at = output.rfind("result:");
  if (at == std::string::npos) return "no result line in: " + output;
  return output.substr(at, output.find('\n', at) - at);
}

TEST(RecordedBattlesTest, EveryRecordedLevelIsRecordedForFiveSeeds) {
  const std::vector<RecordedBattle> recorded = LoadRecorded();
  EXPECT_EQ(recorded.size(), 30u);
  for (const RecordedBattle& b : recorded)
    EXPECT_TRUE(std::filesystem::exists(RecordedLevelFile(b.level))) << RecordedLevelFile(b.level);
}

// One seed per level, a different one each time, keeps the test short under the sanitizers.
TEST(RecordedBattlesTest, ReplaysGiveTheRecordedResultLines) {
  for (const RecordedBattle& b : LoadRecorded()) {
    if (b.seed != b.level % 5 + 1) continue;
    SCOPED_TRACE("level " + std::to_string(b.level) + " seed " + std::to_string(b.seed));
    EXPECT_EQ(PlayedResult(b.level, b.seed), b.result);
  }
}

}  // namespace
