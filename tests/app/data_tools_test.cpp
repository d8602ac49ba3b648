/*
 * Runs the level formatter and the data check as commands, judging them by exit code and by what
 * they write to the output and error streams. The formatter answers 0 or 2, the data check 0 or 1.
 * Most data-check tests first build a complete data root in a scratch folder and then overwrite or
 * remove chosen files, so the order matters: WriteDataRoot run later would write over the damage.
 * The expected messages carry the full path, since the scratch folder is part of each fault's
 * place.
 */
#include "app/data_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../engine/scratch_folder.h"
#include "battle/all_levels.h"
#include "battle/level_limits.h"
#include "battle/star_price_table.h"
#include "data_root.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(MF_TEST_DATA_DIR) / "levels";

TEST(FormatLevelCommandTest, PrintsTheCanonicalForm) {
  std::ostringstream out, err;
  EXPECT_EQ(FormatLevelCommand(kLevels / "worked_example.txt", out, err), 0);
  EXPECT_EQ(out.str(), ReadBytes(kLevels / "worked_example.formatted.txt"));
  EXPECT_EQ(err.str(), "");

  // The canonical form is its own canonical form.
  ScratchFolder scratch;
  // Formatting the output a second time must change nothing; otherwise a level file would keep
  // changing each time it is formatted.
  WriteBytes(scratch / "again.txt", out.str());
  std::ostringstream again;
  EXPECT_EQ(FormatLevelCommand(scratch / "again.txt", again, err), 0);
  EXPECT_EQ(again.str(), out.str());
}

// A file that reads but does not parse and a file that cannot be read give the same exit code, and
// neither leaves partial text on the output stream. Only the error text tells them apart.
TEST(FormatLevelCommandTest, FormatFaultsAndUnreadableFilesAnswerTwo) {
  std::ostringstream out, err;
  std::filesystem::path broken = kLevels / "broken_boss_health.txt";
  EXPECT_EQ(FormatLevelCommand(broken, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), broken.string() +
                           ":6: ENEMY_APPEARANCE field 3 (bossHealth): '' is not a real number\n");

  std::ostringstream out2, err2;
  EXPECT_EQ(FormatLevelCommand(kLevels / "no_such_level.txt", out2, err2), 2);
  EXPECT_EQ(out2.str(), "");
  EXPECT_NE(err2.str().find("no_such_level.txt: cannot read the level file"), std::string::npos);
}

TEST(FormatLevelCommandTest, EndlessHugeEmptyAndBinaryFilesAreRefusedWithoutReadingThemWhole) {
  ScratchFolder scratch;
  // One byte over the limit is the smallest size that must be refused. The file holds nothing but
  // line breaks, so a formatter without the size limit would complain about the missing shelf
  // instead.
  WriteBytes(scratch / "huge.txt", std::string(LevelLimits::kMaxFileBytes + 1, '\n'));
  WriteBytes(scratch / "empty.txt", "");
  // The explicit length 9 is needed because the text holds zero bytes: without it the string would
  // stop after six characters. The literal is split after \x7f because the E of ELF is a hex digit
  // and would be read as part of the escape.
  WriteBytes(scratch / "binary.txt", std::string("\x7f"
                                                 "ELF\x02\x01\0\0\xff",
                                                 9));
  const struct {
    std::filesystem::path file;
    std::string message;
  } cases[] = {
      {"/dev/zero", "/dev/zero: cannot read the level file: the file is larger than 65536 bytes"},
      {scratch / "huge.txt",
       (scratch / "huge.txt").string() +
           ": cannot read the level file: the file is larger than 65536 bytes"},
      {scratch / "empty.txt", (scratch / "empty.txt").string() +
                                  ":1: SHELF_POSITIONS: the level has no shelf (a line \"x y "
                                  "width\" with a width of 1 or more)"},
      {scratch / "binary.txt", (scratch / "binary.txt").string() +
                                   ":1: SHELF_POSITIONS: the level has no shelf (a line \"x y "
                                   "width\" with a width of 1 or more)"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(FormatLevelCommand(c.file, out, err), 2) << c.file;
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.message + "\n");
  }
}

TEST(CheckDataCommandTest, CleanDataAnswersZero) {
  ScratchFolder root;
  // One valid level is copied into every level file, so this test also shows that the base the
  // other tests damage starts without faults.
  WriteDataRoot(root.path(), ReadBytes(kLevels / "worked_example.txt"));
  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(root.path(), out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(out.str().find("checked the data under"), std::string::npos);
  EXPECT_NE(out.str().find("all clean"), std::string::npos);
}

TEST(CheckDataCommandTest, TheStoreSettingsAreCheckedAndAHugeNumberNamedWithItsPlace) {
  // Columns count from 1 and point at the first character of the number: in the second line of the
  // first text, 1e999 starts at column 30. The number is well-formed JSON but exceeds the range of
  // a double. The other two faults have no line, only the name of the field.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"prefix\": \"mrwfl\",\n \"review_level_numbers\": [4, 1e999]}",
       "settings/store.json:2:30: the number 1e999 is too large"},
      {"{\"prefix\": \"mrwfl\", \"stores\": []}",
       "settings/store.json: field stores: expected an object"},
      {"{\"prefix\": \"Mrwfl\"}", "settings/store.json: field prefix: expected five"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    ScratchFolder root;
    WriteDataRoot(root.path(), ReadBytes(kLevels / "worked_example.txt"));
    WriteBytes(root / "settings/store.json", text);
    std::ostringstream out, err;
    EXPECT_EQ(CheckDataCommand(root.path(), out, err), 1);
    // Each message starts with a relative file name, so joining it to the root as a path gives the
    // full text to look for.
    EXPECT_NE(err.str().find((root.path() / message).string()), std::string::npos) << err.str();
  }
}

TEST(CheckDataCommandTest, EveryFaultIsPrintedWithItsFileAndLine) {
  ScratchFolder root;
  WriteDataRoot(root.path(), ReadBytes(kLevels / "worked_example.txt"));
  // A removed level file is counted in the summary as not written yet and gets no fault line,
  // unlike the damaged ones below.
  std::filesystem::remove(root / "levels/location2/level_07.txt");
  // This text has no shelf either, but the expected output goes straight on to the next file: the
  // unknown fighter name is the only line reported for it.
  WriteBytes(root / "levels/intro.txt", "PLANTS\nPEAS TOMATOE\n");
  WriteBytes(root / "levels/location4/level_29.txt",
             "BOSS_TYPE\nKING\nENEMY_LOOP_APPEARANCE\nWAVE 0\n");
  WriteBytes(root / "levels/location1/level_03.txt",
             "ENEMY_APPEARANCE\nINFANTRY 1\n// later\nGOBLIN 2\n");
  std::string stars = StarPriceTable::BuiltInText();
  // The replaced text is 15 characters long, the same as its replacement. Making the last two
  // numbers equal is enough for the check to report the star table.
  stars.replace(stars.find("3 5 100 200 300"), 15, "3 5 100 200 200");
  WriteBytes(root / "settings/stars.txt", stars);

  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(root.path(), out, err), 1);
  std::string r = root.path().string();
  std::string expected =
      r + "/levels/intro.txt:2: PLANTS field 2 (plants): not a known fighter name\n" + r +
      "/levels/location1/level_03.txt:4: ENEMY_APPEARANCE field 1 (enemyType): enemy type is "
      "not a known name (a line of blanks reads as one)\n" +
      r +
      "/levels/location4/level_29.txt:4: ENEMY_LOOP_APPEARANCE field 2 (deltaTime): the delays "
      "of the loop list sum to 0 seconds; they must sum to at least 1\n";
  // Comparing only the start of the error text fixes the order of the level faults while leaving
  // the wording of the star table fault, which comes after them, open.
  EXPECT_EQ(err.str().substr(0, expected.size()), expected);
  EXPECT_NE(err.str().find(r + "/settings/stars.txt:"), std::string::npos);
  EXPECT_NE(out.str().find("faults"), std::string::npos);
  EXPECT_NE(out.str().find("(1 level files not written yet)"), std::string::npos)
      << "a level not written yet is not a fault";
}

TEST(CheckDataCommandTest, DamagedFiguresSoundsAndDrawingsAreEachNamedWithTheirPlace) {
  ScratchFolder root;
  WriteDataRoot(root.path(), ReadBytes(kLevels / "worked_example.txt"));
  const std::string r = root.path().string();
  std::filesystem::remove(root / "figures/corn.json");
  std::filesystem::remove(root / "sounds/blast.json");
  // The number starts at column 12 of the second line, which is the 2:12 expected below.
  WriteBytes(root / "sounds/coin.json", "{\"wave\": \"sine\",\n  \"decay\": 1e999}\n");
  std::string infantry = ReadBytes(root / "figures/infantry.json");
  // The new size goes in front and the old value is handed to a key named "was", so the file stays
  // well-formed JSON and the oversized number is what is wrong with it.
  infantry.replace(infantry.find("\"size\""), 6, "\"size\": [0.8, 1e999], \"was\"");
  WriteBytes(root / "figures/infantry.json", infantry);
  std::string peas = ReadBytes(root / "art/peas.svg");
  // The inserted tag never gets its closing bracket, so the drawing is no longer well-formed XML.
  peas.insert(peas.find("</svg>"), "<g id=\"broken\"\n</svg>\n");
  WriteBytes(root / "art/peas.svg", peas);
  // Infinity is read as a number and then refused by the range of speedScale, so the message
  // speaks of 0.1 to 10 and not of a bad number.
  WriteBytes(root / "levels/location1/level_00.txt",
             "SHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nINFANTRY 2 0 False Infinity\n");

  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(root.path(), out, err), 1);
  const std::string infantryPlace =
      ":" + std::to_string(
                1 + std::count(infantry.begin(), infantry.begin() + infantry.find("1e999"), '\n'));
  // Each line is searched for on its own, so neither the order of the faults nor further faults
  // caused by the same damage matter here.
  for (const std::string& line : {
           r + "/levels/location1/level_00.txt:4: ENEMY_APPEARANCE field 5 (speedScale): "
               "Infinity is outside 0.1 to 10",
           r + "/sounds/blast.json: missing; the battle plays the sound 'blast' from this recipe",
           r + "/figures/corn.json: missing; the battle draws the figure 'corn' from this file",
           r + "/sounds/coin.json:2:12: the number 1e999 is too large",
           r + "/figures/infantry.json" + infantryPlace,
           r + "/art/peas.svg:",
       }) {
    EXPECT_NE(err.str().find(line), std::string::npos) << line << "\nin\n" << err.str();
  }
  // The drawing of the missing figure is not called unused: the missing file is the fault.
  EXPECT_EQ(err.str().find("corn.svg: no figure or picture uses this drawing"), std::string::npos)
      << err.str();
}

// This reads the source data folder in place, with no scratch copy, so a fault in a shipped file
// fails here with the check's own text.
TEST(CheckDataCommandTest, TheShippedDataIsClean) {
  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(MF_SOURCE_DATA_DIR, out, err), 0) << err.str();
}

TEST(CheckDataCommandTest, LevelsListingTheLobbersAndThePumpkinAreClean) {
  ScratchFolder root;
  WriteDataRoot(root.path(), ReadBytes(kLevels / "forces_lobbers.txt"));
  // The intro level is written second so that it replaces the lobber level put there by
  // WriteDataRoot; both fixtures are then checked in one run.
  WriteBytes(root / "levels/intro.txt", ReadBytes(kLevels / "forces_bot_pumpkin.txt"));
  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(root.path(), out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
}

}  // namespace
