#include "app/data_tools.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../engine/scratch_folder.h"
#include "battle/all_levels.h"
#include "battle/star_price_table.h"

namespace {

const std::filesystem::path kLevels = std::filesystem::path(MF_TEST_DATA_DIR) / "levels";

TEST(FormatLevelCommandTest, PrintsTheCanonicalForm) {
  std::ostringstream out, err;
  EXPECT_EQ(FormatLevelCommand(kLevels / "worked_example.txt", out, err), 0);
  EXPECT_EQ(out.str(), ReadBytes(kLevels / "worked_example.formatted.txt"));
  EXPECT_EQ(err.str(), "");

  // The canonical form is its own canonical form.
  ScratchFolder scratch;
  WriteBytes(scratch / "again.txt", out.str());
  std::ostringstream again;
  EXPECT_EQ(FormatLevelCommand(scratch / "again.txt", again, err), 0);
  EXPECT_EQ(again.str(), out.str());
}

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

// A data root with every level file the game has, each a copy of `level`.
void WriteDataRoot(const std::filesystem::path& root, const std::string& level) {
  for (const std::string& relative : AllLevels::StandardPaths()) {
    std::filesystem::create_directories((root / relative).parent_path());
    WriteBytes(root / relative, level);
  }
  std::filesystem::create_directories(root / "settings");
  WriteBytes(root / "settings/stars.txt", StarPriceTable::BuiltInText());
  WriteBytes(root / "settings/store.json",
             ReadBytes(std::filesystem::path(MF_SOURCE_DATA_DIR) / "settings/store.json"));
  for (const char* folder : {"texts", "art", "figures", "sounds"})
    std::filesystem::copy(std::filesystem::path(MF_SOURCE_DATA_DIR) / folder, root / folder,
                          std::filesystem::copy_options::recursive);
}

TEST(CheckDataCommandTest, CleanDataAnswersZero) {
  ScratchFolder root;
  WriteDataRoot(root.path(), ReadBytes(kLevels / "worked_example.txt"));
  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(root.path(), out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(out.str().find("checked the data under"), std::string::npos);
  EXPECT_NE(out.str().find("all clean"), std::string::npos);
}

TEST(CheckDataCommandTest, TheStoreSettingsAreCheckedAndAHugeNumberNamedWithItsPlace) {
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
    EXPECT_NE(err.str().find((root.path() / message).string()), std::string::npos) << err.str();
  }
}

TEST(CheckDataCommandTest, EveryFaultIsPrintedWithItsFileAndLine) {
  ScratchFolder root;
  WriteDataRoot(root.path(), ReadBytes(kLevels / "worked_example.txt"));
  std::filesystem::remove(root / "levels/location2/level_07.txt");
  WriteBytes(root / "levels/intro.txt", "PLANTS\nPEAS TOMATOE\n");
  WriteBytes(root / "levels/location4/level_29.txt",
             "BOSS_TYPE\nKING\nENEMY_LOOP_APPEARANCE\nWAVE 0\n");
  WriteBytes(root / "levels/location1/level_03.txt", "ENEMY_APPEARANCE\nINFANTRY 1\n// later\n");
  std::string stars = StarPriceTable::BuiltInText();
  stars.replace(stars.find("3 5 100 200 300"), 15, "3 5 100 200 200");
  WriteBytes(root / "settings/stars.txt", stars);

  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(root.path(), out, err), 1);
  std::string r = root.path().string();
  std::string expected =
      r + "/levels/intro.txt:2: PLANTS field 2 (plants): not a known fighter name\n" + r +
      "/levels/location1/level_03.txt:3: ENEMY_APPEARANCE field 1 (enemyType): enemy type is "
      "not a known name (an empty or comment-only line reads as one)\n" +
      r +
      "/levels/location4/level_29.txt:4: ENEMY_LOOP_APPEARANCE field 2 (deltaTime): the delays "
      "of the loop list sum to 0; they must sum to more than 0\n";
  EXPECT_EQ(err.str().substr(0, expected.size()), expected);
  EXPECT_NE(err.str().find(r + "/settings/stars.txt:"), std::string::npos);
  EXPECT_NE(out.str().find("faults"), std::string::npos);
  EXPECT_NE(out.str().find("(1 level files not written yet)"), std::string::npos)
      << "a level not written yet is not a fault";
}

TEST(CheckDataCommandTest, TheShippedDataIsClean) {
  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(MF_SOURCE_DATA_DIR, out, err), 0) << err.str();
}

TEST(CheckDataCommandTest, LevelsListingTheLobbersAndThePumpkinAreClean) {
  ScratchFolder root;
  WriteDataRoot(root.path(), ReadBytes(kLevels / "forces_lobbers.txt"));
  WriteBytes(root / "levels/intro.txt", ReadBytes(kLevels / "forces_bot_pumpkin.txt"));
  std::ostringstream out, err;
  EXPECT_EQ(CheckDataCommand(root.path(), out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
}

}  // namespace
