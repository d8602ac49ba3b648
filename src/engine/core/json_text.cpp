/*
 * Reads JSON under a size limit and turns byte offsets in its text into lines and columns for
 * messages. Parse builds the value first and, only when that fails, parses again through FaultSpot
 * to learn where the fault lies. Locate instead walks the raw text with Walker to find where the
 * value at a pointer starts. Both offsets go through PlaceOf, and Where puts the place behind the
 * file name. ReadFile and Parse report failure as an empty optional with `error` filled.
 */
#include "engine/core/json_text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "engine/storage/bounded_read.h"

namespace engine {

namespace {

// Notes where the first fault of a parse lies; builds nothing.
class FaultSpot : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::size_t offset = 0;
  std::string message;

  // This and the other value handlers answer true so that the parser carries on until it meets the
  // fault.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& ex) override {
    // `position` counts the bytes read: a syntax error lies at the last of them, a number too
    // large starts its token.
    if (ex.id == 406) {
      // In `[1e999]` the token ends after 6 bytes and is 5 long, so the offset is 1, where the
      // number starts.
      offset = position >= lastToken.size() ? position - lastToken.size() : 0;
      message = "the number " + lastToken + " is too large";
    } else {
      offset = position > 0 ? position - 1 : 0;
      message = ex.what();
      // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
      if (auto colon = message.find(": "); colon != std::string::npos)
        message = message.substr(colon + 2);
      message = "not valid JSON: " + message;
    }
    // False ends the parse, so the fault noted stays the first one.
    return false;
  }
};

// Walks valid JSON text to the value at a path of keys and indexes.
class Walker {
 public:
  explicit Walker(const std::string& text) : t_(text) {}

  // Returns the offset at which the value at `path` starts, with `depth` counting the tokens
  // already followed. In `{"a":[5,7]}` the path "a", "1" enters the object, then the array, skips
  // the 5 and answers 8.
  std::optional<std::size_t> Find(const std::vector<std::string>& path, std::size_t depth) {
    Blanks();
    if (depth == path.size()) return p_;
    if (At('{')) {
      ++p_;
      while (true) {
        Blanks();
        std::string key;
        if (!String(&key)) return std::nullopt;
        Blanks();
        if (!At(':')) return std::nullopt;
        ++p_;
        // The search goes down into the match and does not come back to this object, so a failure
        // deeper down is the final answer.
        if (key == path[depth]) return Find(path, depth + 1);
        if (!Skip()) return std::nullopt;
        Blanks();
        // No comma means the object has ended without the key.
        if (!At(',')) return std::nullopt;
        ++p_;
      }
    }
    if (At('[')) {
      const std::string& token = path[depth];
      // Only a token made of digits can index an array; a key name finds nothing here.
      if (token.empty() || !std::all_of(token.begin(), token.end(), ::isdigit)) return std::nullopt;
      const std::size_t wanted = std::stoul(token);
      ++p_;
      for (std::size_t index = 0;; ++index) {
        Blanks();
        if (At(']')) return std::nullopt;
        if (index == wanted) return Find(path, depth + 1);
        if (!Skip()) return std::nullopt;
        Blanks();
        if (!At(',')) return std::nullopt;
        ++p_;
      }
    }
    // A plain value has nothing inside it, yet tokens of the path are left.
    return std::nullopt;
  }

 private:
  bool At(char c) const { return p_ < t_.size() && t_[p_] == c; }
  void Blanks() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\n' || t_[p_] == '\r'))
      ++p_;
  }
  // A string at the place; escapes keep the escaped byte (enough for keys).
  bool String(std::string* out) {
    if (!At('"')) return false;
    for (++p_; p_ < t_.size() && t_[p_] != '"'; ++p_) {
      // Steps over the backslash, so that an escaped quote is taken as content and does not end
      // the string.
      if (t_[p_] == '\\') ++p_;
      if (out && p_ < t_.size()) out->push_back(t_[p_]);
    }
    if (p_ >= t_.size()) return false;
    ++p_;
    return true;
  }
  // Moves past one whole value of any kind. It relies on the text being valid: a single depth
  // counter serves both braces and brackets without checking that they pair up.
  bool Skip() {
    Blanks();
    if (At('"')) return String(nullptr);
    if (At('{') || At('[')) {
      int depth = 0;
      while (p_ < t_.size()) {
        // Strings are passed over whole, so a bracket inside one, as in `["]"]`, does not change
        // the depth.
        if (At('"')) {
          if (!String(nullptr)) return false;
          continue;
        }
        if (At('{') || At('[')) ++depth;
        if (At('}') || At(']')) --depth;
        ++p_;
        if (depth == 0) return true;
      }
      return false;
    }
    const std::size_t start = p_;
    // A number, true, false or null runs up to the next separator, closing bracket or blank.
    while (p_ < t_.size() && std::string_view(",]} \t\r\n").find(t_[p_]) == std::string_view::npos)
      ++p_;
    return p_ > start;
  }

  const std::string& t_;
  std::size_t p_ = 0;
};

// The tokens of a JSON pointer, unescaped ("~1" is '/', "~0" is '~').
std::vector<std::string> Tokens(std::string_view pointer) {
  std::vector<std::string> tokens;
  // An empty pointer gives no tokens, which makes Find answer with the start of the root value.
  if (pointer.empty()) return tokens;
  // Drops the leading slash, so that no empty token comes before the first one.
  pointer.remove_prefix(1);
  while (true) {
    const std::size_t slash = pointer.find('/');
    std::string token(pointer.substr(0, slash));
    // "~1" has to be replaced before "~0": "~01" stands for "~1", and the other order would turn
    // it into a slash.
    for (std::size_t at; (at = token.find("~1")) != std::string::npos;) token.replace(at, 2, "/");
    for (std::size_t at; (at = token.find("~0")) != std::string::npos;) token.replace(at, 2, "~");
    tokens.push_back(std::move(token));
    // Tested after the push, so "/a/" gives "a" and then an empty token.
    if (slash == std::string_view::npos) break;
    pointer.remove_prefix(slash + 1);
  }
  return tokens;
}

}  // namespace

std::optional<std::string> JsonText::ReadFile(const std::filesystem::path& path,
                                              std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  // Asking for one byte over the limit tells a file that is too large from one that just fits,
  // without reading the rest.
  std::string text = ReadAtMost(in, kMaxBytes + 1);
  if (in.bad()) {
    error = path.string() + ": cannot be read";
    return std::nullopt;
  }
  if (text.size() > kMaxBytes) {
    error = path.string() + ": the file is larger than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  return text;
}

std::optional<nlohmann::json> JsonText::Parse(const std::string& text, const std::string& file,
                                              std::string& error) {
  // Checked here too, since the text need not have come from ReadFile.
  if (text.size() > kMaxBytes) {
    error = file + ": the file holds " + std::to_string(text.size()) + " bytes; at most " +
            std::to_string(kMaxBytes) + " are read";
    return std::nullopt;
  }
  // With exceptions off, a fault gives a discarded value instead of a throw.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_discarded()) return value;
  FaultSpot spot;
  nlohmann::json::sax_parse(text, &spot);
  if (spot.message.empty()) spot.message = "not valid JSON";
  error = Where(file, PlaceOf(text, spot.offset)) + ": " + spot.message;
  return std::nullopt;
}

JsonPlace JsonText::Locate(const std::string& text, std::string_view pointer) {
  std::optional<std::size_t> offset = Walker(text).Find(Tokens(pointer), 0);
  return offset ? PlaceOf(text, *offset) : JsonPlace{};
}

JsonPlace JsonText::PlaceOf(const std::string& text, std::size_t offset) {
  // An offset past the end is placed just behind the last byte.
  offset = std::min(offset, text.size());
  JsonPlace place{1, 1};
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

std::string JsonText::Where(const std::string& file, JsonPlace place) {
  // Lines start at 1, so zero or less means the place is unknown and the file name stands alone.
  if (place.line <= 0) return file;
  return file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column);
}

// Accepts integers as well as floating-point numbers within `low` and `high`, both included. `out`
// is written only on success, so a caller's default survives a refusal.
bool JsonText::FiniteFloat(const nlohmann::json& value, double low, double high, float& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  if (!std::isfinite(v) || !(v >= low && v <= high)) return false;
  // Needed even after the range check, because `high` is a double and may itself lie beyond what a
  // float holds.
  if (std::fabs(v) > 3.4e38) return false;  // beyond a float
  out = static_cast<float>(v);
  return true;
}

}  // namespace engine
