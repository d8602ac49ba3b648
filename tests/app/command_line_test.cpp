/*
 * Feeds argument lists to ParseCommandLine and checks one of two results: a filled set of options,
 * or an empty result with the reason left in `error`. The accepting tests assert the result before
 * dereferencing it, so a refused line fails with its message.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

// The values are picked to show conversion: "-31" after --level is taken as a negative level id,
// not as another option, while --frames refuses anything below 0.
TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  auto cl =
      ParseCommandLine({"--headless", "--frames", "600", "--seed", "7", "--level", "-31", "--bot",
                        "--data-dir", "/tmp/x", "--screenshot", "a.png", "--script", "journey.txt"},
                       error);
  ASSERT_TRUE(cl) << error;
  EXPECT_FALSE(cl->verbose);
  EXPECT_TRUE(cl->headless);
  EXPECT_TRUE(cl->bot);
  EXPECT_EQ(cl->frames, 600);
  EXPECT_EQ(cl->seed, 7u);
  EXPECT_EQ(cl->level, -31);
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_EQ(cl->screenshot, "a.png");
  EXPECT_EQ(cl->script, "journey.txt");
}

TEST(CommandLineTest, ReadsTheLevelDesignersOptions) {
  std::string error;
  auto cl = ParseCommandLine({"--headless", "--level", "40", "--bot", "--idle", "--level-file",
                              "try.txt", "--upgrades", "SUNFLOWER_AG=1,PEAS=2,FERTILIZER=0"},
                             error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->idle);
  EXPECT_EQ(cl->levelFile, "try.txt");
  // The list keeps the order of the argument, and level 0 stays in it as an entry of its own.
  // SUNFLOWER_AG on the command line comes out as UPGRADE_ENTITY::SUNFLOWER.
  const std::vector<std::pair<UPGRADE_ENTITY, int>> expected = {
      {UPGRADE_ENTITY::SUNFLOWER, 1}, {UPGRADE_ENTITY::PEAS, 2}, {UPGRADE_ENTITY::FERTILIZER, 0}};
  EXPECT_EQ(cl->upgrades, expected);
}

TEST(CommandLineTest, RejectsBadArguments) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is only a fragment that the error must contain. The trailing comma in "PEAS=1,"
  // leaves an empty last item, so the error quotes ''.
  const Case cases[] = {
      {{"--frames"}, "--frames needs"},
      {{"--frames", "ten"}, "'ten'"},
      {{"--frames", "-1"}, "0 or more"},
      {{"--seed", "1x"}, "'1x'"},
      {{"--level", ""}, "level id"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--script"}, "--script needs a script file"},
      // An empty value is no value: it must not mean "not given".
      {{"--format-level", ""}, "--format-level needs a level file, not an empty text"},
      {{"--screenshot", ""}, "--screenshot needs a PNG file name, not an empty text"},
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty text"},
      {{"--script", ""}, "--script needs a script file, not an empty text"},
      {{"--headless", "--level", "1", "--upgrades", "TOMATO=3"}, "'TOMATO=3' needs a level"},
      {{"--headless", "--level", "1", "--upgrades", "TOMATO"}, "'TOMATO' is not KIND=LEVEL"},
      {{"--headless", "--level", "1", "--upgrades", "ALL=1"}, "'ALL=1' is not KIND=LEVEL"},
      {{"--headless", "--level", "1", "--upgrades", "PEAS=1,"}, "'' is not KIND=LEVEL"},
      {{"--upgrades", "PEAS=1"}, "belong to a --headless --level battle"},
      {{"--headless", "--idle"}, "belong to a --headless --level battle"},
  };
  // A fresh `error` for each case keeps the text of an earlier refusal from satisfying a later
  // one.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// ReadsEveryOption covers the other half: without the flag, verbose stays false.
TEST(CommandLineTest, VerboseShowsTheDebugLines) {
  std::string error;
  auto cl = ParseCommandLine({"--verbose"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->verbose);
}

}  // namespace
