// Text helpers of the level files: reading an enum value by its exact name, and writing one.
// Every enum that level files name has a constexpr `EnumName(value)` in its own header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class StringExt {
 public:
  // The value of T from 0 to 99 whose name equals `value` exactly (case-sensitive); -1 when none
  // does. So an empty text, a lower-case name or a number never reads as a value, and a value
  // outside 0..99 can never be read.
  template <class T>
  static int EnumParse(std::string_view value) {
    for (int v = 0; v <= 99; ++v) {
      std::string_view name = EnumName(static_cast<T>(v));
      if (!name.empty() && name == value) return v;
    }
    return -1;
  }

  // The name of a value, or its decimal number when it has none (such as -1).
  template <class T>
  static std::string EnumText(T value) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<int>(value));
  }

  // The pieces of `text` between runs of blanks and tabs (the data tables' fields).
  static std::vector<std::string_view> SplitBlanks(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (start < text.size()) {
      while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
      if (start >= text.size()) break;
      size_t end = start;
      while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
      fields.push_back(text.substr(start, end - start));
      start = end;
    }
    return fields;
  }

  // The number of non-empty pieces of `str` split at ' ', '.' and '?'.
  static int WordCount(std::string_view str) {
    int count = 0;
    bool inWord = false;
    for (char c : str) {
      bool separator = c == ' ' || c == '.' || c == '?';
      if (!separator && !inWord) ++count;
      inWord = !separator;
    }
    return count;
  }
};
