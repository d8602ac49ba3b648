// Points a battle's level id at a fixture level file, so that a test plays its own level in the
// shipped battle scene.
#pragma once

#include <string>
#include <vector>

#include "battle/all_levels.h"

// Level `levelId` of `levels` reads "levels/<file>" of the test data root; the intro's ids (below
// -29) point the intro's slot there.
inline void UseFixtureLevel(AllLevels& levels, int levelId, const std::string& file) {
  const std::string path = "levels/" + file;
  if (levelId < -29) {
    levels.introLevel = path;
    return;
  }
  std::vector<std::string>* locations[] = {&levels.location1, &levels.location2, &levels.location3,
                                           &levels.location4};
  (*locations[levelId / 30])[levelId % 30] = path;
}
