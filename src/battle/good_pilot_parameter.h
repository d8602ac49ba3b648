// The allied pilots of a level (section GOOD_PILOT_PARAMETER): the interval range, in seconds, of
// the allied pilot and of the allied baron. Line form
// "pilotMinTime pilotMaxTime baronMinTime baronMaxTime"; a maximum of 0 means none comes.
#pragma once

#include <string>
#include <string_view>

#include "battle/level_line.h"

class GoodPilotParameter {
 public:
  float pilotMinTime = 0;
  float pilotMaxTime = 0;
  float baronMinTime = 0;
  float baronMaxTime = 0;

  GoodPilotParameter() = default;
  GoodPilotParameter(float pilotMinTime_, float pilotMaxTime_, float baronMinTime_,
                     float baronMaxTime_)
      : pilotMinTime(pilotMinTime_),
        pilotMaxTime(pilotMaxTime_),
        baronMinTime(baronMinTime_),
        baronMaxTime(baronMaxTime_) {}

  static LineResult<GoodPilotParameter> FromLine(std::string_view data);
  std::string ToString() const;

  bool operator==(const GoodPilotParameter&) const = default;
};
