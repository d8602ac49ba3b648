/*
 * Turns one line of level text into a count and a chance each for pilot and baron, and back into
 * text. Both constructors end in the four-argument one, which clamps the values, so numbers out of
 * range are corrected there, while FromLine returns read errors before anything is built.
 */
#include "battle/descent_parameter.h"

#include <algorithm>

#include "battle/const.h"
#include "engine/math/number.h"

namespace {

int ClampCount(int count) {
  return std::clamp(count, CONST::DESCENT_COUNT_MIN, CONST::DESCENT_COUNT_MAX);
}

// A chance that is not a number counts as the low end.
float ClampChanse(float chanse) {
  return chanse >= 0 ? std::min(chanse, 1.0f) : 0.0f;
}

}  // namespace

DescentParameter::DescentParameter(int count, float infantryChanse)
    : DescentParameter(count, infantryChanse, count, infantryChanse) {}

// A count of 9 and a chance of 1.5 are stored as 6 and 1, without an error.
DescentParameter::DescentParameter(int countPilot_, float infantryChansePilot_, int countBaron_,
                                   float infantryChanseBaron_)
    : countPilot(ClampCount(countPilot_)),
      countBaron(ClampCount(countBaron_)),
      infantryChansePilot(ClampChanse(infantryChansePilot_)),
      infantryChanseBaron(ClampChanse(infantryChanseBaron_)) {}

LineResult<DescentParameter> DescentParameter::FromLine(std::string_view data) {
  LevelLine line(data);
  int countPilot = 1;
  float chansePilot = 1;
  if (auto e = line.ReadInt(1, "countPilot", countPilot)) return *e;
  if (auto e = line.ReadFloat(2, "infantryChansePilot", chansePilot)) return *e;
  // Set only after the pilot fields are read, as these are the baron's defaults: after 3 and 0.5
  // they start as 3 and 0.5, not 1 and 1.
  int countBaron = countPilot;
  float chanseBaron = chansePilot;
  if (auto e = line.ReadInt(3, "countBaron", countBaron)) return *e;
  if (auto e = line.ReadFloat(4, "infantryChanseBaron", chanseBaron)) return *e;
  return DescentParameter(countPilot, chansePilot, countBaron, chanseBaron);
}

std::string DescentParameter::ToString() const {
  return std::to_string(countPilot) + " " + engine::FormatFloat(infantryChansePilot) + " " +
         std::to_string(countBaron) + " " + engine::FormatFloat(infantryChanseBaron);
}
