/*
 * Reapplies a fixed world rotation in LateTick, overriding earlier turns.
 */
#include "screens/align_rotate.h"

#include "engine/core/transform.h"

void AlignRotate::LateTick() {
  transform().SetEulerAngles(target);
}
