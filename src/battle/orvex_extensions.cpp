#include "battle/orvex_extensions.h"

#include <cstdint>

std::string OrvexExtensions::ToStringMy(int value, std::string_view format) {
  // Widened first, so that the most negative int has an absolute value too.
  const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
  std::string digits = std::to_string(magnitude);
  if (digits.size() < format.size()) digits.insert(0, format.size() - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}
