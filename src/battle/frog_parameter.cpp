/*
 * Turns a FROG data line into its three numbers and back; FromLine stops at the first bad field
 * and answers that error, so no half-filled record gets out.
 */
#include "battle/frog_parameter.h"

#include "engine/math/number.h"

LineResult<FrogParameter> FrogParameter::FromLine(std::string_view data) {
  LevelLine line(data);
  FrogParameter p;
  if (auto e = line.ReadFloat(1, "frogMinTime", p.frogMinTime)) return *e;
  if (auto e = line.ReadFloat(2, "frogMaxTime", p.frogMaxTime)) return *e;
  if (auto e = line.ReadInt(3, "frogCount", p.frogCount)) return *e;
  return p;
}

std::string FrogParameter::ToString() const {
  return engine::FormatFloat(frogMinTime) + " " + engine::FormatFloat(frogMaxTime) + " " +
         std::to_string(frogCount);
}
