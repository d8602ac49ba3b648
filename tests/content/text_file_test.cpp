/*
 * Checks the parser for tab-separated text files and the check that runs over a whole data folder.
 * Most tests build a small file in memory from the real header and the Row helper, parse it, and
 * compare the rows kept and the exact error texts. Errors are appended to a vector owned by the
 * caller, so a test that parses twice clears it in between.
 */
#include "content/text_file.h"

#include <gtest/gtest.h>

#include "content/check_texts.h"

namespace {

// Builds a row with an id and ten language columns. English lands at values[0] and the shown text
// at values[9]; the rest are fillers that are not empty.
std::string Row(const std::string& id, const std::string& shown = "显示",
                const std::string& english = "shown") {
  return id + "\t" + english + "\tde\tfr\tes\tit\tru\ttw\tko\tja\t" + shown + "\n";
}

TEST(TextFile, ReadsRowsWithEscapesAndSkipsCommentsAndBlankLines) {
  const std::string contents = "# texts\n" + TextFileHeader() + "\n\n" +
                               Row("A", "第一行\\n第二行", "back\\\\slash\\ttab") + "# more\r\n" +
                               Row("B");
  std::vector<std::string> errors;
  const TextFile file = TextFile::Parse(contents, "t.tsv", errors);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty vector.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(file.rows().size(), 2u);
  EXPECT_EQ(file.rows()[0].line, 4);
  EXPECT_EQ(file.Find("A")->text.values[9], "第一行\n第二行");
  EXPECT_EQ(file.Find("A")->text.values[0], "back\\slash\ttab");
  EXPECT_EQ(file.Find("B")->line, 6);
  EXPECT_EQ(file.Get("missing").values[9], LocalizedText::kPlaceholder);
}

// Each body must give exactly one error. A wrong column count, a bad escape, invalid UTF-8 or a
// missing id drops the row; an empty shown text is reported but the row stays, and of two equal
// ids one row remains.
TEST(TextFile, ReportsEachFaultWithFileAndLine) {
  const struct {
    std::string body;  // after the header, which is line 1
    std::string error;
    size_t rowsKept;
  } cases[] = {
      {"A\ten\tde\n", "t.tsv:2: text A has 2 language columns instead of 10", 0},
      {Row("A") + "B\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\n",
       "t.tsv:3: text B has 11 language columns instead of 10", 1},
      {Row("A", ""), "t.tsv:2: text A has an empty shown (CHINESE_2) column", 1},
      {Row("A") + Row("A", "别的"), "t.tsv:3: duplicate text id A", 1},
      {Row("A", "坏\\x"),
       "t.tsv:2: text A, column CHINESE_2: unknown escape (use \\n, \\t or \\\\)", 0},
      {Row("A", "\xff"), "t.tsv:2: the line is not valid UTF-8", 0},
      {Row("", "无名"), "t.tsv:2: the row has no id", 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    const TextFile file = TextFile::Parse(TextFileHeader() + "\n" + c.body, "t.tsv", errors);
    ASSERT_EQ(errors.size(), 1u) << c.error;
    EXPECT_EQ(errors[0], c.error);
    EXPECT_EQ(file.rows().size(), c.rowsKept) << c.error;
  }
}

TEST(TextFile, ReportsAWrongOrMissingHeader) {
  std::vector<std::string> errors;
  // A good row follows the wrong header, yet one error is expected in total. The rfind at position
  // 0 is a prefix test, so the full header need not be repeated here.
  TextFile::Parse("id\tENGLISH\n" + Row("A"), "t.tsv", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("t.tsv:1: the header must read: id\tENGLISH\tGERMAN", 0), 0u);
  errors.clear();
  TextFile::Parse("# only a comment\n", "t.tsv", errors);
  EXPECT_EQ(errors, std::vector<std::string>{"t.tsv:1: the file has no header line"});
}

TEST(TextFile, CheckIdsReportsMissingAndUnknownIds) {
  std::vector<std::string> errors;
  const TextFile file =
      TextFile::Parse(TextFileHeader() + "\n" + Row("A") + Row("EXTRA"), "t.tsv", errors);
  file.CheckIds({"A", "B"}, errors);
  EXPECT_EQ(errors, (std::vector<std::string>{"t.tsv:3: unknown text id EXTRA",
                                              "t.tsv:3: missing text id B"}));
}

TEST(TextFile, AnUnreadableOrEndlessFileIsOneError) {
  const struct {
    const char* path;
    const char* error;
  } cases[] = {
      {"/nonexistent/texts.tsv", "/nonexistent/texts.tsv:0: the text file cannot be read"},
      {"/dev/zero", "/dev/zero:0: the text file is larger than 4194304 bytes"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    const TextFile file = TextFile::Read(c.path, errors);
    EXPECT_TRUE(file.rows().empty());
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
  }
}

TEST(CheckTexts, TheGameTextsAreComplete) {
  std::vector<std::string> errors;
  EXPECT_TRUE(CheckTexts(MF_SOURCE_DATA_DIR, errors));
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

TEST(CheckTexts, ReportsBrokenFilesOfADataFolder) {
  std::vector<std::string> errors;
  EXPECT_FALSE(CheckTexts(MF_TEST_DATA_DIR "/broken_texts", errors));
  const std::string root = MF_TEST_DATA_DIR "/broken_texts/texts/";
  // Looks for an exact message anywhere in the list, so the order of the errors and further ones
  // do not matter.
  auto has = [&](const std::string& text) {
    for (const std::string& e : errors)
      if (e == text) return true;
    return false;
  };
  EXPECT_TRUE(has(root + "interface.tsv:3: text PLAY_BUTTON has 9 language columns instead of 10"));
  EXPECT_TRUE(has(root + "interface.tsv:4: text BUY_BUTTON has an empty shown (CHINESE_2) column"));
  EXPECT_TRUE(has(root + "interface.tsv:5: duplicate text id BUY_BUTTON"));
  EXPECT_TRUE(has(root + "interface.tsv:5: missing text id GOT_COINS"));
  EXPECT_TRUE(has(root + "extra.tsv:2: text SOME_ROW has an empty shown (CHINESE_2) column"));
  EXPECT_TRUE(has(root + "briefings.tsv:0: the text file cannot be read"));
}

}  // namespace
