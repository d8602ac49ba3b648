// One data line of a level file as the parameter records read it: the text from the first '/'
// on is a comment, the rest splits at every single blank into fields (no merging, so doubled,
// leading or trailing blanks give empty fields; there is always at least one field). Fields are
// numbered from 1. The readers answer a `FieldError` naming the field instead of throwing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What is wrong with one field of a line: `index` is its 1-based position (0 for a whole-line
// value) and `field` the record field it fills.
struct FieldError {
  int index = 0;
  std::string field;
  std::string message;  // e.g. "'x' is not a real number"
};

// A record read from a line, or the error of its first bad field.
template <class T>
class LineResult {
 public:
  LineResult(T value) : value_(std::move(value)) {}
  LineResult(FieldError error) : error_(std::move(error)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  const FieldError& error() const { return error_; }

 private:
  std::optional<T> value_;
  FieldError error_;
};

class LevelLine {
 public:
  explicit LevelLine(std::string_view raw);

  // The line without its comment.
  std::string_view text() const { return text_; }
  int size() const { return static_cast<int>(fields_.size()); }
  bool Has(int index) const { return index >= 1 && index <= size(); }
  // Field `index` (1-based); empty when the line lacks it.
  std::string_view Field(int index) const { return Has(index) ? fields_[index - 1] : ""; }

  // Each reader leaves `out` as it is when the line lacks the field, stores the value when it
  // reads, and answers the error when the field is present but malformed.
  std::optional<FieldError> ReadInt(int index, std::string_view name, int& out) const;
  std::optional<FieldError> ReadFloat(int index, std::string_view name, float& out) const;
  // "True" or "False" in any letter case, blanks around it allowed; anything else is an error.
  std::optional<FieldError> ReadBool(int index, std::string_view name, bool& out) const;

  // Whole-line numbers (blanks around the number allowed, no comment).
  static std::optional<int> WholeInt(std::string_view raw);
  static std::optional<float> WholeFloat(std::string_view raw);

 private:
  std::string_view text_;
  std::vector<std::string_view> fields_;
};

// Quotes a field for a message: 'text'.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}
