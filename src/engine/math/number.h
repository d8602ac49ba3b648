// Numbers in text, independent of the locale: '.' is always the decimal point. Parsing answers
// nothing for malformed text instead of throwing; FormatFloat writes a 32-bit float in the
// general decimal form that the game's data files hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A decimal integer with an optional sign ('+' or '-'), the whole text and nothing else.
// Blanks around the digits are accepted only when `allowBlanks` is set. None when the text is
// not such a number or the value does not fit.
std::optional<int> ParseInt(std::string_view text, bool allowBlanks = false);

// A decimal real with an optional sign, '.' as decimal point and an optional exponent
// ("1.5", "-.5", "2.", "1e3"); the whole text. Also "Infinity", "-Infinity" and "NaN" as the
// writer prints them. Blanks around it only with `allowBlanks`. None when malformed or out of
// the float range.
std::optional<float> ParseFloat(std::string_view text, bool allowBlanks = false);

// The general decimal form of a 32-bit float: the value rounded to seven significant digits,
// '.' as decimal point, no trailing zeros: 0.7, 20, 1.25, -3, 1234567. Values whose decimal
// exponent is 7 or more, or below -4, take the exponent form with at least two exponent digits:
// 1E+07, 1.234568E+07, 1E-05, -2.5E-10. Every value that seven digits identify (all the values
// of hand-written data) is written in its shortest form and reads back to the same float, and
// formatting a parsed output again gives the same text. Infinity, -Infinity, NaN; -0 is "0".
std::string FormatFloat(float value);

}  // namespace engine
