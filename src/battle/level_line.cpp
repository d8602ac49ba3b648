/*
 * Cuts a line into fields and turns single fields into typed values. The constructor does all the
 * cutting; the readers then look a field up by its 1-based position and report a malformed one as
 * a `FieldError`. The text and the fields are views into the caller's buffer, so that buffer must
 * outlive the object.
 */
#include "battle/level_line.h"

#include "engine/math/number.h"

LevelLine::LevelLine(std::string_view raw) : text_(raw.substr(0, raw.find('/'))) {
  size_t start = 0;
  while (true) {
    size_t blank = text_.find(' ', start);
    if (blank == std::string_view::npos) {
      // What follows the last blank is a field even when it is empty: "3  4 /x" gives "3", "", "4"
      // and "".
      fields_.push_back(text_.substr(start));
      break;
    }
    fields_.push_back(text_.substr(start, blank - start));
    start = blank + 1;
  }
}

std::optional<FieldError> LevelLine::ReadInt(int index, std::string_view name, int& out) const {
  if (!Has(index)) return std::nullopt;
  std::optional<int> value = engine::ParseInt(Field(index), true);
  if (!value) {
    return FieldError{index, std::string(name), Quoted(Field(index)) + " is not an integer"};
  }
  out = *value;
  return std::nullopt;
}

std::optional<FieldError> LevelLine::ReadFloat(int index, std::string_view name, float& out) const {
  if (!Has(index)) return std::nullopt;
  std::optional<float> value = engine::ParseFloat(Field(index), true);
  if (!value) {
    return FieldError{index, std::string(name), Quoted(Field(index)) + " is not a real number"};
  }
  out = *value;
  return std::nullopt;
}

std::optional<FieldError> LevelLine::ReadBool(int index, std::string_view name, bool& out) const {
  if (!Has(index)) return std::nullopt;
  std::string_view text = Field(index);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // `word` must be given in lower case, since only the field's letters are folded. The size test
  // keeps the indexing inside the field.
  auto equalsIgnoringCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) {
    out = true;
  } else if (equalsIgnoringCase("false")) {
    out = false;
  } else {
    // An empty field, such as a doubled blank makes, ends here too. The message quotes the field
    // untrimmed.
    return FieldError{index, std::string(name), Quoted(Field(index)) + " is not True or False"};
  }
  return std::nullopt;
}

std::optional<int> LevelLine::WholeInt(std::string_view raw) {
  return engine::ParseInt(raw, true);
}

std::optional<float> LevelLine::WholeFloat(std::string_view raw) {
  return engine::ParseFloat(raw, true);
}
