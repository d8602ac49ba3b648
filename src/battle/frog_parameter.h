// The frogs of a level (section FROG): the interval range of their appearances, in seconds, and
// how many come; 0 frogs is none. Line form "frogMinTime frogMaxTime frogCount".
#pragma once

#include <string>
#include <string_view>

#include "battle/level_line.h"

class FrogParameter {
 public:
  float frogMinTime = 0;
  float frogMaxTime = 0;
  int frogCount = 0;

  FrogParameter() = default;
  FrogParameter(float frogMinTime_, float frogMaxTime_, int frogCount_)
      : frogMinTime(frogMinTime_), frogMaxTime(frogMaxTime_), frogCount(frogCount_) {}

  static LineResult<FrogParameter> FromLine(std::string_view data);
  std::string ToString() const;

  bool operator==(const FrogParameter&) const = default;
};
