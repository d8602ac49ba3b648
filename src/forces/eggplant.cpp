/*
 * Sets an all-zero parameter set before the base's Init runs.
 */
#include "forces/eggplant.h"

void Eggplant::Init() {
  param = PlantParameter(0, 0, 0, 0, 0);
  BasePlant::Init();
}
