// Reads a JSON data file's text into a document, turning every fault into one message that
// names where it is.
//
// A syntax error and a number that does not fit a double (1e999, a 400-digit integer) both
// answer none with "LINE:COLUMN: what" in `error` (1-based; the column counts bytes), never an
// exception: a damaged data file must give a message, not stop the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonDocument {
 public:
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error);

  // "LINE:COLUMN" of a byte offset into `text`.
  static std::string Where(std::string_view text, std::size_t offset);
};

}  // namespace engine
