/*
 * Draws a separate speed and start time for each animation state when created; without an
 * Animation it does nothing.
 */
#include "screens/animation_random.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/device/random.h"

void AnimationRandom::OnCreate() {
  auto* animation = object().GetComponent<engine::Animation>();
  if (!animation) return;
  for (engine::AnimationState& state : animation->states()) {
    state.speed = engine::Random::Range(minSpeed, maxSpeed);
    const float shift = phaseOffset + engine::Random::Range(minPhaseOffset, maxPhaseOffset);
    // Subtracting the floor wraps negative shifts too: -0.3 starts at 0.7 of the clip.
    state.time = (shift - std::floor(shift)) * state.length();
  }
}
