/*
 * Reads the kamikaze walkers' speed and wick times from a level line and writes them back in the
 * same order; the first field that fails ends the reading with its error.
 */
#include "battle/kamikaze_parameter.h"

#include "engine/math/number.h"

LineResult<KamikazeParameter> KamikazeParameter::FromLine(std::string_view data) {
  LevelLine line(data);
  KamikazeParameter p;
  if (auto e = line.ReadFloat(1, "moveSpeed", p.moveSpeed)) return *e;
  if (auto e = line.ReadFloat(2, "wickTimeMin", p.wickTimeMin)) return *e;
  if (auto e = line.ReadFloat(3, "wickTimeMax", p.wickTimeMax)) return *e;
  return p;
}

std::string KamikazeParameter::ToString() const {
  return engine::FormatFloat(moveSpeed) + " " + engine::FormatFloat(wickTimeMin) + " " +
         engine::FormatFloat(wickTimeMax);
}
