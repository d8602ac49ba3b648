// JSON text read without exceptions: faults and values placed by line and column, files read
// up to a limit, numbers taken as floats only when a float holds them.
#include "engine/core/json_text.h"

#include <gtest/gtest.h>

namespace {

using engine::JsonText;

TEST(JsonText, PlacesValuesByTheirPointer) {
  const std::string text = "{\"a\": 1,\n \"list\": [10, {\"b~/c\": [true, \"x\"]}],\n \"z\": null}";
  const struct {
    const char* pointer;
    int line, column;
  } cases[] = {
      {"/a", 1, 7}, {"/list", 2, 10},   {"/list/0", 2, 11}, {"/list/1/b~0~1c/1", 2, 31},
      {"/z", 3, 7}, {"/nothing", 0, 0}, {"/list/5", 0, 0},  {"", 1, 1},
  };
  for (const auto& c : cases) {
    const engine::JsonPlace place = JsonText::Locate(text, c.pointer);
    EXPECT_EQ(place.line, c.line) << c.pointer;
    EXPECT_EQ(place.column, c.column) << c.pointer;
  }
}

TEST(JsonText, FloatsMustFitAndStayInRange) {
  float out = 7;
  EXPECT_FALSE(JsonText::FiniteFloat(nlohmann::json(1e300), -1e301, 1e301, out));
  EXPECT_FALSE(JsonText::FiniteFloat(nlohmann::json(11), 0, 10, out));
  EXPECT_FALSE(JsonText::FiniteFloat(nlohmann::json("1"), 0, 10, out));
  EXPECT_EQ(out, 7);
  EXPECT_TRUE(JsonText::FiniteFloat(nlohmann::json(2.5), 0, 10, out));
  EXPECT_EQ(out, 2.5f);
}

TEST(JsonText, AnEndlessFileIsReadOnlyToTheLimit) {
  std::string error;
  EXPECT_FALSE(JsonText::ReadFile("/dev/zero", error));
  EXPECT_EQ(error, "/dev/zero: the file is larger than 1048576 bytes");
  EXPECT_FALSE(JsonText::ReadFile("/nonexistent/x.json", error));
  EXPECT_EQ(error, "/nonexistent/x.json: cannot be read");
}

}  // namespace
