// The words of the tutorial popups: every hint, button and fighter name is written in the
// shown language, the file holds exactly the rows the game asks for, and a data folder without
// the file shows the placeholder instead of failing.
#include "content/hint_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/localized_text.h"
#include "content/text_file.h"
#include "engine/backend/headless/test_host.h"
#include "engine/storage/paths.h"

namespace {

class HintTextsTest : public testing::Test {
 protected:
  void SetUp() override { engine::SetDataRoot(MF_SOURCE_DATA_DIR); }
  engine::TestHost host;
};

TEST_F(HintTextsTest, EveryHintButtonAndFighterIsWritten) {
  std::vector<std::string> shown;
  for (int i = 0; i < HintTexts::kHintCount; ++i) shown.push_back(HintTexts::Hint(i));
  for (int i = 0; i < HintTexts::kFighterCount; ++i) shown.push_back(HintTexts::Fighter(i));
  for (const char* id : {HintTexts::kHintClose, HintTexts::kTempTake, HintTexts::kTempDecline})
    shown.push_back(HintTexts::Get(id));
  for (const std::string& text : shown) {
    EXPECT_FALSE(text.empty());
    EXPECT_NE(LocalizedText::kPlaceholder, text);
  }
  EXPECT_EQ("知道了！", HintTexts::Get(HintTexts::kHintClose));
  EXPECT_EQ("玉米", HintTexts::Fighter(2));
}

TEST_F(HintTextsTest, IndexesOutsideTheTablesAreEmpty) {
  EXPECT_EQ("", HintTexts::Hint(-1));
  EXPECT_EQ("", HintTexts::Hint(HintTexts::kHintCount));
  EXPECT_EQ("", HintTexts::Fighter(HintTexts::kFighterCount));
  EXPECT_EQ("HINT_15", HintTexts::HintId(15));
  EXPECT_EQ("FIGHTER_CUCUMBER", HintTexts::FighterId(4));
}

TEST_F(HintTextsTest, TheFileHoldsExactlyTheRowsTheGameAsksFor) {
  std::vector<std::string> errors;
  const TextFile file = TextFile::Read(
      std::filesystem::path(MF_SOURCE_DATA_DIR) / "texts" / HintTexts::kFileName, errors);
  file.CheckIds(HintTexts::TextIds(), errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(HintTexts::kHintCount + HintTexts::kFighterCount + 3, file.rows().size());
}

TEST_F(HintTextsTest, WithoutTheFileTheHintShowsThePlaceholder) {
  engine::SetDataRoot(MF_TEST_DATA_DIR);  // no texts folder there
  EXPECT_EQ(LocalizedText::kPlaceholder, HintTexts::Hint(0));
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  EXPECT_NE(LocalizedText::kPlaceholder, HintTexts::Hint(0));
}

}  // namespace
