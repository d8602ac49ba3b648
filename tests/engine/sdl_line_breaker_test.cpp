// Chinese line breaking: between any two CJK characters, Latin words whole, no closing
// punctuation at a line's start, no opening punctuation at its end.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "engine/backend/sdl/line_breaker.h"
#include "engine/render/font_locator.h"

using engine::LineBreaker;
using ::testing::ElementsAreArray;

TEST(SdlLineBreaker, BreaksWhereChineseAllows) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // In the second case three characters would fit, but the comma would then start line two, so 秋
  // moves down with it: 马罗, then 秋，战. A width of 0 turns wrapping off and leaves only the breaks
  // in the text, and empty text still gives one empty line.
  const Case cases[] = {
      {"马罗秋战斗即将开始", 4, {"马罗秋战", "斗即将开", "始"}},
      {"马罗秋，战斗", 3, {"马罗", "秋，战", "斗"}},
      {"好了！！结束", 3, {"好", "了！！", "结束"}},
      {"开始 game over 了", 6, {"开始", "game", "over 了"}},
      {"第3关Boss来了", 4, {"第3关", "Boss", "来了"}},
      {"他说「好」", 3, {"他说", "「好」"}},
      {"aa bb", 2, {"aa", "bb"}},
      {"abcdefgh", 3, {"abc", "def", "gh"}},
      {"一\n二三", 0, {"一", "二三"}},
      {"一二\n三四五", 2, {"一二", "三四", "五"}},
      {"", 5, {""}},
  };
  // Every code point is one unit wide.
  auto measure = [](std::string_view s) {
    return static_cast<float>(engine::DecodeUtf8(s).size());
  };
  for (const Case& c : cases)
    EXPECT_THAT(LineBreaker::Break(c.text, c.width, measure), ElementsAreArray(c.lines)) << c.text;
}

TEST(SdlLineBreaker, NothingIsLost) {
  const std::string text = "马罗秋：战斗即将开始，守住（菜园）！Wave 3 来了。";
  // Width is counted in bytes here, so a Chinese character is three units wide: width 3 holds one
  // of them and width 7 holds two.
  auto measure = [](std::string_view s) { return static_cast<float>(s.size()); };
  for (float width : {3.0f, 7.0f, 12.0f, 30.0f}) {
    std::string joined;
    for (const std::string& line : LineBreaker::Break(text, width, measure)) joined += line;
    // Spaces are dropped from both sides before comparing, because a break may swallow the space
    // it falls on, as when "aa bb" becomes "aa" and "bb".
    std::string squeezed;
    for (char ch : text)
      if (ch != ' ') squeezed += ch;
    std::string joinedSqueezed;
    for (char ch : joined)
      if (ch != ' ') joinedSqueezed += ch;
    EXPECT_EQ(joinedSqueezed, squeezed) << width;
  }
}
