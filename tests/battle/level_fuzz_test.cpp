// Seeded mutations of the shipped levels through the level reader: whatever the bytes, the
// reader answers either a fault with its line or a level whose file form reads back to the same
// file form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "battle/game_level.h"

namespace {

std::vector<std::string> ShippedLevels() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(MF_SOURCE_DATA_DIR) + "/levels"))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    texts.push_back(text.str());
  }
  return texts;
}

// Pieces that readers trip over: numbers out of every range, non-finite reals, headers, line
// ends, bytes that are not text.
const std::string_view kTokens[] = {
    "1e999",
    "-1e999",
    "NaN",
    "Infinity",
    "-Infinity",
    "2147483647",
    "-2147483648",
    "99999999999",
    "1e10",
    "1e-6",
    "0",
    "-1",
    "100000000",
    "0.000001",
    "True",
    "",
    "SHELF_POSITIONS",
    "ENEMY_LOOP_APPEARANCE",
    "BOSS_TYPE",
    "DEFAULT",
    "WAVE",
    "FOG",
    "BOX_POINTS",
    "BONUS_CHANCES",
    "//",
    " ",
    "\n",
    "\r",
    "\r\n",
    std::string_view("\0", 1),
    "\xff\xfe",
    "\xEF\xBB\xBF",
};

std::string Mutate(std::string text, std::mt19937& random) {
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : size_t{random() % n}; };
  const int steps = 1 + static_cast<int>(random() % 4);
  for (int s = 0; s < steps; ++s) {
    const size_t at = pick(text.size() + 1);
    switch (random() % 6) {
      case 0:  // a byte changed
        if (!text.empty()) text[pick(text.size())] = static_cast<char>(random() % 256);
        break;
      case 1: {  // a piece removed
        const size_t length = std::min(text.size() - std::min(at, text.size()), pick(40) + 1);
        text.erase(std::min(at, text.size()), length);
        break;
      }
      case 2:  // a token put in
        text.insert(at, std::string(kTokens[pick(std::size(kTokens))]));
        break;
      case 3: {  // a number field replaced by a token
        const size_t digit = text.find_first_of("0123456789", at);
        if (digit == std::string::npos) break;
        const size_t end = text.find_first_not_of("0123456789.-+E", digit);
        text.replace(digit, (end == std::string::npos ? text.size() : end) - digit,
                     std::string(kTokens[pick(std::size(kTokens))]));
        break;
      }
      case 4: {  // a line repeated
        const size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        const size_t end = text.find('\n', from);
        const std::string line =
            text.substr(from, (end == std::string::npos ? text.size() : end) - from) + "\n";
        for (size_t k = pick(50); k > 0; --k) text.insert(from, line);
        break;
      }
      default: {  // two lines swapped by moving a piece
        const size_t length = std::min(text.size() - std::min(at, text.size()), pick(80));
        const std::string piece = text.substr(std::min(at, text.size()), length);
        text.erase(std::min(at, text.size()), length);
        text.insert(pick(text.size() + 1), piece);
        break;
      }
    }
  }
  return text;
}

TEST(LevelFuzzTest, EveryMutationIsAFaultWithALineOrALevelWithAStableFileForm) {
  const std::vector<std::string> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  std::mt19937 random(20261227);
  int faults = 0, read = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string text = Mutate(levels[i % levels.size()], random);
    auto parsed = GameLevel::Parse(text, "fuzz.txt");
    if (const DataError* fault = std::get_if<DataError>(&parsed)) {
      ++faults;
      ASSERT_GE(fault->line, 1) << fault->ToString() << "\n" << text;
      ASSERT_FALSE(fault->message.empty()) << text;
      continue;
    }
    ++read;
    const std::string once = std::get<GameLevel>(parsed).ToString();
    auto again = GameLevel::Parse(once, "fuzz.txt");
    ASSERT_TRUE(std::holds_alternative<GameLevel>(again))
        << std::get<DataError>(again).ToString() << "\n"
        << once;
    ASSERT_EQ(std::get<GameLevel>(again).ToString(), once) << text;
  }
  // Both outcomes are met, so the mutations are neither all harmless nor all fatal.
  EXPECT_GT(faults, 100);
  EXPECT_GT(read, 100);
}

}  // namespace
