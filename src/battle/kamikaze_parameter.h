// The kamikaze walkers of a level (section KAMIKAZE_PARAMETER): their speed and the shortest and
// longest burning time of their wicks. Line form "moveSpeed wickTimeMin wickTimeMax"; the walker
// uses the defaults in place of values of 0 or less.
#pragma once

#include <string>
#include <string_view>

#include "battle/level_line.h"

class KamikazeParameter {
 public:
  float moveSpeed = 0.7f;
  float wickTimeMin = 5;
  float wickTimeMax = 20;

  KamikazeParameter() = default;
  KamikazeParameter(float moveSpeed_, float wickTimeMin_, float wickTimeMax_)
      : moveSpeed(moveSpeed_), wickTimeMin(wickTimeMin_), wickTimeMax(wickTimeMax_) {}

  static LineResult<KamikazeParameter> FromLine(std::string_view data);
  std::string ToString() const;

  bool operator==(const KamikazeParameter&) const = default;
};
