// JSON data files (figures, looks, sound recipes) read without exceptions and with places: a
// fault names the file, the line and the column, both for text that is not JSON (a number too
// large for a double such as 1e999 or a 400-digit integer among them) and, through Locate, for
// a value that parses but is wrong for its field. Numbers that a field takes as a 32-bit float
// are read through FiniteFloat, which refuses what a float cannot hold.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// A place in a text: 1-based line and column (in bytes); line 0 when unknown.
struct JsonPlace {
  int line = 0;
  int column = 0;
};

class JsonText {
 public:
  // Larger files are refused before they are parsed; the game's own are a few KiB.
  static constexpr std::size_t kMaxBytes = 1 << 20;

  // The text of a file, reading at most one byte past kMaxBytes (so that an endless file such
  // as a device ends too); none with `error` set to "FILE: reason".
  static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error);

  // The parsed value, or none with `error` set to "FILE:LINE:COLUMN: message".
  static std::optional<nlohmann::json> Parse(const std::string& text, const std::string& file,
                                             std::string& error);

  // Where the value at `pointer` (a JSON pointer such as "/clips/0/length") begins in `text`,
  // which must have parsed; line 0 when there is no such value.
  static JsonPlace Locate(const std::string& text, std::string_view pointer);
  // The place of a byte offset.
  static JsonPlace PlaceOf(const std::string& text, std::size_t offset);
  // "FILE:LINE:COLUMN", or "FILE" when the place is unknown.
  static std::string Where(const std::string& file, JsonPlace place);

  // A number that fits a float, finite and within [low, high]; false for anything else (text,
  // a value out of the range) with `out` unchanged.
  static bool FiniteFloat(const nlohmann::json& value, double low, double high, float& out);
};

}  // namespace engine
