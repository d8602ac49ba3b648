// The tuning of one fighter: how many shots one volley holds, how long a reload lasts, how
// many volleys a full clip holds, the spread of the kind's projectiles and the period of one
// shot. A kind's `Init` makes it; the base `Init` then fills the phase lengths from the clips.
#pragma once

#include <array>

struct PlantParameter {
  PlantParameter() : PlantParameter(0, 0, 0, 0, 0) {}
  PlantParameter(int attackLoopCount, int reloadLoopCount, int ammoCount, float ammoDispersion,
                 float attackLoopPeriod)
      : attackLoopCount(attackLoopCount),
        reloadLoopCount(reloadLoopCount),
        ammoCount(ammoCount),
        ammoDispersion(ammoDispersion),
        attackLoopPeriod(attackLoopPeriod) {}

  // Seconds each phase 0 to 9 lasts; 0 for a phase without a clip.
  std::array<float, 10> phaseLength{};
  // Shots after the first in one volley.
  int attackLoopCount = 0;
  // Reload loops of a full reload.
  int reloadLoopCount = 0;
  // Volleys in a full clip.
  int ammoCount = 0;
  // Degrees of random spread of the kind's projectiles.
  float ammoDispersion = 0;
  // Seconds of the first and of each further shot of a volley.
  float attackLoopPeriod = 0;
};
