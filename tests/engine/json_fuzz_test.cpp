// Seeded mutations of the shipped figure and sound files through their readers: no exception
// escapes, and every fault names the file with a line and column.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/figure.h"
#include "engine/audio/clip_library.h"

namespace {

// Returns the text of each .json file directly inside one folder of the source data.
std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(MF_SOURCE_DATA_DIR) + "/" + folder))
    if (entry.path().extension() == ".json") paths.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the pairing of file and mutation the same on
  // each machine, so the fixed seed can repeat a failure.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> texts;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    texts.push_back(text.str());
  }
  return texts;
}

// Fragments chosen to strain a reader. 1e999 is too large for a double, 1e300 and -1e39 fit a
// double but not a float, and the last entry is one past the largest unsigned 64-bit integer. The
// others put a wrong type, stray punctuation, an open quote or an extra line break where a value
// was expected.
const std::string_view kTokens[] = {"1e999",
                                    "-1e999",
                                    std::string_view("9999999999999999999999999999999999999999"
                                                     "9999999999999999999999999999999999999999"
                                                     "9999999999999999999999999999999999999999"
                                                     "9999999999999999999999999999999999999999"
                                                     "9999999999999999999999999999999999999999"
                                                     "99999999999999999999999999999999"),
                                    "1e300",
                                    "-1e39",
                                    "1e-320",
                                    "null",
                                    "true",
                                    "\"\"",
                                    "[]",
                                    "{}",
                                    ",",
                                    ":",
                                    "\"",
                                    "\\u0000",
                                    "\n",
                                    "0",
                                    "-0",
                                    "18446744073709551616"};

// Makes one to three random edits, each of which replaces a number, inserts a token or deletes a
// few characters. The result depends only on the text and the generator's state.
std::string Mutate(std::string text, std::mt19937& random) {
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : size_t{random() % n}; };
  for (int s = 1 + static_cast<int>(random() % 3); s > 0; --s) {
    // The extra one lets an edit land at the very end of the text.
    const size_t at = pick(text.size() + 1);
    switch (random() % 3) {
      case 0: {  // a number replaced
        const size_t digit = text.find_first_of("0123456789", at);
        // With no digit from here to the end, this edit changes nothing and the loop goes on to
        // the next.
        if (digit == std::string::npos) break;
        const size_t end = text.find_first_not_of("0123456789.-+eE", digit);
        // The match starts at a digit, so a leading minus stays: -12.5 replaced by -0 becomes --0.
        text.replace(digit, (end == std::string::npos ? text.size() : end) - digit,
                     std::string(kTokens[pick(std::size(kTokens))]));
        break;
      }
      case 1:
        text.insert(at, std::string(kTokens[pick(std::size(kTokens))]));
        break;
      default:
        // Removes up to seven characters; erase stops at the end of the text if fewer remain.
        text.erase(std::min(at, text.size()), pick(8));
        break;
    }
  }
  return text;
}

// The fault leads with "FILE:LINE:COLUMN: ".
bool Placed(const std::string& error, const std::string& file) {
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test.
  if (error.rfind(file + ":", 0) != 0) return false;
  int line = 0, column = 0;
  return std::sscanf(error.c_str() + file.size(), ":%d:%d: ", &line, &column) == 2 && line >= 1 &&
         column >= 1;
}

TEST(JsonFuzzTest, FiguresAndSoundsAnswerAPlacedFaultOrAValue) {
  const std::vector<std::string> figures = Files("figures"), sounds = Files("sounds");
  ASSERT_FALSE(figures.empty());
  ASSERT_FALSE(sounds.empty());
  // A fixed seed gives the same sequence on each run.
  std::mt19937 random(1227);
  int faults = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::string figure = Mutate(figures[i % figures.size()], random);
    std::string error;
    if (!engine::ParseFigure(figure, "f.json", error)) {
      ++faults;
      ASSERT_TRUE(Placed(error, "f.json")) << error << "\n" << figure;
    }
    const std::string sound = Mutate(sounds[i % sounds.size()], random);
    // A new library each round keeps clips from an earlier text out of this result.
    engine::ClipLibrary library;
    if (!library.LoadText("s.json", sound, error)) {
      ++faults;
      ASSERT_TRUE(Placed(error, "s.json")) << error << "\n" << sound;
    }
  }
  // Guards against mutations too mild to test anything: more than 200 of the 2000 reads must be
  // refused.
  EXPECT_GT(faults, 200);
}

}  // namespace
