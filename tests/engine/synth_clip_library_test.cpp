// The clip library: the game's recipes load, lengths come without synthesis, and broken files
// are reported by file, line and field while the rest still load.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/clip_library.h"
#include "engine/core/log.h"

using engine::ClipLibrary;

// Loads the game's real sound folder, so a recipe that is missing, broken or out of bounds in the
// data fails here. When loading fails, only the first collected error is printed, and an empty
// list prints nothing.
TEST(ClipLibrary, EveryGameSoundLoadsWithItsLength) {
  ClipLibrary library;
  std::vector<std::string> errors;
  ASSERT_TRUE(library.LoadFolder(std::filesystem::path(MF_SOURCE_DATA_DIR) / "sounds", &errors))
      << (errors.empty() ? "" : errors.front());
  for (const char* name : {"shot_pop", "shot_thwip", "shot_splat", "shot_crunch", "hit", "blast",
                           "enemy_death", "bag_hit", "bonus_pickup", "coin", "wave_alarm",
                           "ui_click", "star", "stamp", "music_battle", "hint_open"}) {
    auto clip = library.Find(name);
    // ASSERT ends the test on a missing name, because the next lines read through the result.
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length, 0.0f) << name;
    // Music may last up to two minutes and other sounds must stay under two seconds, so isMusic
    // has to sort the names correctly for the bound to fit.
    EXPECT_LT(clip->length, library.isMusic(name) ? 120.0f : 2.0f) << name;
  }
  EXPECT_TRUE(library.isMusic("music_battle"));
  const auto* samples = library.Samples("blast");
  ASSERT_TRUE(samples);
  // At 44100 samples a second the tolerance of 1e-4 s is about four samples, which leaves room for
  // rounding length to a whole count.
  EXPECT_NEAR(samples->size() / 44100.0, library.Find("blast")->length, 1e-4);
  EXPECT_EQ(library.Samples("no_such_sound"), nullptr);
}

TEST(ClipLibrary, BrokenFileIsReportedWithFileLineAndFieldAndTheOthersLoad) {
  ClipLibrary library;
  // The capture has to exist before LoadFolder runs, since the broken file is logged during the
  // load.
  engine::LogCapture log;
  std::vector<std::string> errors;
  const auto folder = std::filesystem::path(MF_TEST_DATA_DIR) / "sounds_mixed";
  // LoadFolder returns false when a file fails, even though good_beep is loaded and can be found
  // afterwards.
  EXPECT_FALSE(library.LoadFolder(folder, &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (folder / "broken_beep.json").string() +
                           ":4:12: field \"decay\" must be a number from 0 to 10 (seconds)");
  EXPECT_TRUE(log.Contains("broken_beep.json:4"));
  EXPECT_TRUE(library.Find("good_beep"));
  EXPECT_FALSE(library.Find("broken_beep"));
}

TEST(ClipLibrary, MessagesPointAtTheLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The case table keeps c_str() pointers into these strings, so they must stay alive and
  // unchanged until the loop ends.
  const std::string digits(400, '7');
  const std::string digits400 = "{\"frequency\": " + digits + "}";
  const std::string digits400Error = "tune.json:1:15: the number " + digits + " is too large";
  // Lines and columns count from 1 and point at the value, not its key: in {"seed": 9... the
  // number starts at column 10. That seed has 44 digits, which a double can hold, so it fails the
  // range check; 400 digits cannot be held and give the "too large" message.
  const Case cases[] = {
      {"{\n \"wave\": \"sine\",\n \"decay\": 0.1,\n}", "tune.json:4:1: not valid JSON"},
      {"{\"music\": {\n \"instruments\": {\"a\": {}},\n \"tracks\": [\n"
       "  {\"instrument\": \"a\", \"notes\": \"C4\"},\n  {\"instrument\": \"a\", \"notes\": "
       "\"Z\"}\n]}}",
       "tune.json:5:32: field \"music.tracks[1].notes\" \"Z\" is not a note"},
      // Numbers too large for a double are faults of the file, not exceptions.
      {"{\"wave\": \"sine\",\n \"decay\": 1e999}", "tune.json:2:11: the number 1e999 is too large"},
      {"{\"seed\": 99999999999999999999999999999999999999999999}",
       "tune.json:1:10: field \"seed\" must be a whole number from 0 to 4294967295"},
      {digits400.c_str(), digits400Error.c_str()},
      {"{\"music\": {\"tempo\": 1e400}}", "tune.json:1:21: the number 1e400 is too large"},
  };
  for (const Case& c : cases) {
    ClipLibrary library;
    std::string error;
    EXPECT_FALSE(library.LoadText("tune.json", c.text, error));
    // rfind with position 0 matches only at the start, so each message is checked as a prefix and
    // may carry more detail after it.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}
