// The result of a request for a native alert or text prompt.
#pragma once

#include <string_view>

enum class SHOW_ERROR : int {
  OK = 0,
  NO_CALLBACK = 1,
  PREVIOUS_PROCESSING = 2,
  INCORRECT_PARAMETERS = 3,
  NOT_IPHONE = 4,
};

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(SHOW_ERROR value) {
  switch (value) {
    case SHOW_ERROR::OK:
      return "OK";
    case SHOW_ERROR::NO_CALLBACK:
      return "NO_CALLBACK";
    case SHOW_ERROR::PREVIOUS_PROCESSING:
      return "PREVIOUS_PROCESSING";
    case SHOW_ERROR::INCORRECT_PARAMETERS:
      return "INCORRECT_PARAMETERS";
    case SHOW_ERROR::NOT_IPHONE:
      return "NOT_IPHONE";
  }
  return {};
}
