/*
 * Checks the engine's number parsing and formatting against tables of exact cases, then round
 * trips and a change of locale. Parsers return an empty optional for text they refuse, and the
 * whole text has to match. Formatting keeps at most seven significant digits, which is why the
 * round trips compare texts for arbitrary floats and values only for short ones.
 */
#include "engine/math/number.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(NumberTest, ParseInt) {
  // Empty braces mean refusal. The pairs around 2147483647 and -2147483648 show that one step past
  // either limit is refused, not wrapped or clamped.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"", {}},
      {"-", {}},
      {"+-1", {}},
      {"1.0", {}},
      {"1e3", {}},
      {" 3", {}},
      {"3 ", {}},
      {"0x10", {}},
      {"12a", {}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(engine::ParseInt(text), expected) << "'" << text << "'";
  }
  // The second argument allows white space around the number; text that is nothing but white space
  // is still refused.
  EXPECT_EQ(engine::ParseInt(" 3 ", true), 3);
  EXPECT_EQ(engine::ParseInt("\t-3\r", true), -3);
  EXPECT_EQ(engine::ParseInt("  ", true), std::nullopt);
}

TEST(NumberTest, ParseFloat) {
  // 1e99 is refused because it overflows a float, while infinity is accepted only when spelled out
  // in full.
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"0", 0.0f},
      {"1.25", 1.25f},
      {"-0.5", -0.5f},
      {"+2", 2.0f},
      {".5", 0.5f},
      {"-.5", -0.5f},
      {"2.", 2.0f},
      {"1e3", 1000.0f},
      {"1.5E-2", 0.015f},
      {"1E+07", 1e7f},
      {"0.7", 0.7f},
      {"Infinity", INFINITY},
      {"-Infinity", -INFINITY},
      {"", {}},
      {".", {}},
      {"-", {}},
      {"1,5", {}},
      {"1.2.3", {}},
      {"inf", {}},
      {"nan", {}},
      {"0x1p3", {}},
      {"e5", {}},
      {"1e", {}},
      {"1e99", {}},
      {"True", {}},
      {" 1", {}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(engine::ParseFloat(text), expected) << "'" << text << "'";
  }
  // NaN never equals itself, so it cannot sit in the table above and needs its own check.
  EXPECT_TRUE(std::isnan(*engine::ParseFloat("NaN")));
  EXPECT_EQ(engine::ParseFloat("  12.5 ", true), 12.5f);
}

TEST(NumberTest, FormatFloatGeneralForm) {
  // Plain digits are used from 0.0001 up to just below ten million, and an exponent of at least
  // two digits outside that. 12345678 has eight digits and rounds to 1.234568E+07; negative zero
  // loses its sign.
  const std::pair<float, const char*> cases[] = {
      {0.7f, "0.7"},
      {20.0f, "20"},
      {1.25f, "1.25"},
      {1.2f, "1.2"},
      {-3.0f, "-3"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {190.0f, "190"},
      {18000.5f, "18000.5"},
      {1234567.0f, "1234567"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {1e10f, "1E+10"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {0.00001f, "1E-05"},
      {1.5e-10f, "1.5E-10"},
      {-2.5e-10f, "-2.5E-10"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {1.0000001f, "1"},  // seven significant digits at most
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
      {NAN, "NaN"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(engine::FormatFloat(value), text) << text;
  }
}

TEST(NumberTest, FormatThenParseIsStable) {
  // Values of seven digits or fewer come back exactly; any float's text comes back as the same
  // text, so writing a read file again changes nothing.
  const float exact[] = {0.7f, 1.2f, 0.3333333f, 123.4567f, 1e-5f, 6.5e12f, -42.125f};
  for (float value : exact) {
    EXPECT_EQ(engine::ParseFloat(engine::FormatFloat(value)), value) << value;
  }
  std::uint32_t bits = 0x12345678;
  for (int i = 0; i < 100000; ++i) {
    // Unsigned arithmetic wraps, so this walks through widely scattered bit patterns, including
    // very small and very large floats and both signs.
    bits = bits * 1664525u + 1013904223u;
    float value = std::bit_cast<float>(bits);
    // Patterns that happen to be an infinity or NaN are left to the tables above.
    if (!std::isfinite(value)) continue;
    std::string text = engine::FormatFloat(value);
    std::optional<float> back = engine::ParseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Compares texts because values may differ: 1.0000001 is written as 1 and reads back as
    // exactly 1, yet formats the same again.
    ASSERT_EQ(engine::FormatFloat(*back), text) << std::hexfloat << value;
  }
}

TEST(NumberTest, LocaleDoesNotChangeTheForms) {
  // Copied into a string because later setlocale calls may overwrite the buffer behind the
  // returned pointer.
  std::string saved = std::setlocale(LC_ALL, nullptr);
  // The second locale is tried only if the first is not installed. A failed call changes nothing,
  // so the skip has nothing to restore.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
    GTEST_SKIP() << "no decimal-comma locale installed";
  }
  EXPECT_EQ(engine::FormatFloat(1.25f), "1.25");
  EXPECT_EQ(engine::ParseFloat("1.25"), 1.25f);
  EXPECT_EQ(engine::ParseFloat("1,25"), std::nullopt);
  // The locale belongs to the whole process, so later tests would otherwise run with a decimal
  // comma.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
