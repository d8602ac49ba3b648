/*
 * Reads the allied pilots' four times from a level line and writes them back in the same order,
 * separated by single spaces. Reading stops at the first field that fails and returns its error,
 * so no half-filled value gets out.
 */
#include "battle/good_pilot_parameter.h"

#include "engine/math/number.h"

LineResult<GoodPilotParameter> GoodPilotParameter::FromLine(std::string_view data) {
  LevelLine line(data);
  GoodPilotParameter p;
  if (auto e = line.ReadFloat(1, "pilotMinTime", p.pilotMinTime)) return *e;
  if (auto e = line.ReadFloat(2, "pilotMaxTime", p.pilotMaxTime)) return *e;
  if (auto e = line.ReadFloat(3, "baronMinTime", p.baronMinTime)) return *e;
  if (auto e = line.ReadFloat(4, "baronMaxTime", p.baronMaxTime)) return *e;
  return p;
}

std::string GoodPilotParameter::ToString() const {
  return engine::FormatFloat(pilotMinTime) + " " + engine::FormatFloat(pilotMaxTime) + " " +
         engine::FormatFloat(baronMinTime) + " " + engine::FormatFloat(baronMaxTime);
}
