/*
 * Parses JSON text through the library's event interface and turns a failure into one message with
 * a place. `Parse` feeds the events to `PlacedDomBuilder`, which passes them on to the library's
 * tree builder and records the first fault. `Parse` then returns the finished tree, or joins the
 * place from `Where` with the number's text or the message shortened by `Reason`.
 */
#include "engine/storage/json_document.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

// The library's own tree builder, with the place and kind of the first fault kept.
class PlacedDomBuilder {
 public:
  // False turns off the tree builder's exceptions, so a fault ends the parse with a false answer
  // instead of a throw.
  explicit PlacedDomBuilder(json& root) : dom_(root, false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) {
    return dom_.number_float(value, text);
  }
  bool string(json::string_t& value) { return dom_.string(value); }
  bool binary(json::binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) { return dom_.start_object(size); }
  bool key(json::string_t& value) { return dom_.key(value); }
  bool end_object() { return dom_.end_object(); }
  bool start_array(std::size_t size) { return dom_.start_array(size); }
  bool end_array() { return dom_.end_array(); }
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& ex) {
    if (!failed_) {
      failed_ = true;
      position_ = position;
      token_ = lastToken;
      // 406 is the library's id for a number out of range, which `Parse` words differently from a
      // syntax error.
      overflow_ = ex.id == 406;
      what_ = ex.what();
    }
    return dom_.parse_error(position, lastToken, ex);
  }

  bool failed() const { return failed_; }
  std::size_t position() const { return position_; }
  const std::string& token() const { return token_; }
  bool overflow() const { return overflow_; }
  const std::string& what() const { return what_; }

 private:
  nlohmann::detail::json_sax_dom_parser<json> dom_;
  bool failed_ = false;
  std::size_t position_ = 0;
  std::string token_;
  bool overflow_ = false;
  std::string what_;
};

// The library's message without its "[json.exception...] parse error at line L, column C: "
// lead, which repeats what the place already says, and without the text it last read: a data
// file may hold secrets, and a message never repeats a value.
std::string Reason(const std::string& what) {
  std::string text = what;
  if (size_t colon = text.find(": "); colon != std::string::npos && text.find("line") < colon)
    text.erase(0, colon + 2);
  else if (size_t bracket = text.find("] "); bracket != std::string::npos)
    text.erase(0, bracket + 2);
  // Cuts up to the expected part, or to the end when none follows: "invalid literal; last read:
  // 'x'; expected ']'" becomes "invalid literal; expected ']'".
  if (size_t last = text.find("; last read: "); last != std::string::npos) {
    const size_t next = text.find("; expected", last);
    text.erase(last, next == std::string::npos ? std::string::npos : next - last);
  }
  return text;
}

}  // namespace

std::string JsonDocument::Where(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  const size_t lineStart = before.rfind('\n');
  // The newline's own index is the base for a 1-based column: in "{\n  x" the x has offset 4 and
  // the newline index 1, giving 2:3.
  const size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
  return std::to_string(line) + ":" + std::to_string(column);
}

std::optional<nlohmann::json> JsonDocument::Parse(std::string_view text, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  json root;
  PlacedDomBuilder builder(root);
  // The flag true makes anything but whitespace after the first value a fault; false makes
  // comments a fault.
  const bool ok =
      json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true, false);
  if (ok && !builder.failed()) return root;
  if (!builder.failed()) {
    *error = "1:1: not valid JSON";
    return std::nullopt;
  }
  // The position is just past the token that failed; a number is named where it starts.
  const size_t tokenLength = builder.overflow() ? builder.token().size() : 0;
  // Only an overflowing number is stepped back over: in [1e999] position 6 less 5 token bytes
  // gives offset 1, reported as 1:2. The check keeps the unsigned subtraction from wrapping.
  const size_t start = builder.position() >= tokenLength ? builder.position() - tokenLength : 0;
  // A syntax fault is placed one byte before the position, on the last byte read: in [x position 2
  // gives 1:2.
  if (builder.overflow()) {
    *error = Where(text, start) + ": the number " + builder.token() +
             " is too large (beyond the range of a double)";
  } else {
    *error = Where(text, start == 0 ? 0 : start - 1) + ": not valid JSON (" +
             Reason(builder.what()) + ")";
  }
  return std::nullopt;
}

}  // namespace engine
