/*
 * Converts an appearance entry from its level line to fields and back; both directions share one
 * field order, so a change to either has to be made in both.
 */
#include "battle/enemy_appearance.h"

#include "battle/string_ext.h"
#include "engine/math/number.h"

LineResult<EnemyAppearance> EnemyAppearance::FromLine(std::string_view data) {
  LevelLine line(data);
  EnemyAppearance appearance;
  appearance.enemyType = static_cast<ENEMY_TYPE>(StringExt::EnumParse<ENEMY_TYPE>(line.Field(1)));
  // The first number that cannot be read ends the parse with its error, so no half-read entry is
  // returned.
  if (auto error = line.ReadFloat(2, "deltaTime", appearance.deltaTime)) return *error;
  if (auto error = line.ReadFloat(3, "bossHealth", appearance.bossHealth)) return *error;
  appearance.waitForDeath = line.Field(4) == "True";
  if (auto error = line.ReadFloat(5, "speedScale", appearance.speedScale)) return *error;
  return appearance;
}

std::string EnemyAppearance::ToString() const {
  return StringExt::EnumText(enemyType) + " " + engine::FormatFloat(deltaTime) + " " +
         engine::FormatFloat(bossHealth) + " " + (waitForDeath ? "True" : "False") + " " +
         engine::FormatFloat(speedScale);
}
