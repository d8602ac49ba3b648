// Small text helpers that sit beside the geometry: integers with leading zeros, as the
// progress store writes location and level numbers into its keys.
#pragma once

#include <string>
#include <string_view>

class OrvexExtensions {
 public:
  // The digits of |value|, with "0" put in front until the text is as long as `format`, and
  // "-" in front of all for a negative value. Only the length of `format` matters.
  static std::string ToStringMy(int value, std::string_view format);
};
