#include "engine/math/number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace engine {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<int> ParseInt(std::string_view text, bool allowBlanks) {
  if (allowBlanks) text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  // Read the magnitude wide so that the most negative int still fits.
  long long magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view text, bool allowBlanks) {
  if (allowBlanks) text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text == "Infinity") return negative ? -INFINITY : INFINITY;
  if (text == "NaN" && !negative) return NAN;
  // from_chars would also take "inf", "nan" and hexadecimal forms; a number starts with a digit
  // or the decimal point.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
  float value = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  char buffer[32];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  if (error != std::errc()) return "0";  // cannot happen: the buffer holds any float
  std::string text(buffer, end);
  // to_chars writes "1e+07"; the data files use an upper-case exponent mark.
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

}  // namespace engine
