// Puts a crowd of animated decorations out of step, once, when it is created: every clip of the
// object's engine::Animation gets a random speed in `minSpeed`..`maxSpeed` and starts at the
// fractional part of `phaseOffset` plus a random offset in `minPhaseOffset`..`maxPhaseOffset`,
// times the clip's length. The comics' zombie crowd walks with it.
#pragma once

#include "engine/core/component.h"

class AnimationRandom : public engine::Component {
 public:
  float minSpeed = 0.5f;
  float maxSpeed = 2;
  float phaseOffset = 0;
  float minPhaseOffset = -0.5f;
  float maxPhaseOffset = 0.5f;

  void OnCreate() override;
};
