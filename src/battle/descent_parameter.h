// The paratroopers that enemy pilots and barons drop (section DESCENT_PARAMETER): how many each
// drops (1 to 6) and the chance that one is infantry rather than heavy infantry (0 to 1). The
// line form is "countPilot infantryChansePilot countBaron infantryChanseBaron"; the baron's
// values default to the pilot's, and every value is clamped into its range.
#pragma once

#include <string>
#include <string_view>

#include "battle/level_line.h"

class DescentParameter {
 public:
  int countPilot = 1;
  int countBaron = 1;
  float infantryChansePilot = 1;
  float infantryChanseBaron = 1;

  DescentParameter() = default;
  // The same values for pilot and baron.
  DescentParameter(int count, float infantryChanse);
  DescentParameter(int countPilot_, float infantryChansePilot_, int countBaron_,
                   float infantryChanseBaron_);

  static LineResult<DescentParameter> FromLine(std::string_view data);
  // The four values in line order.
  std::string ToString() const;

  bool operator==(const DescentParameter&) const = default;
};
