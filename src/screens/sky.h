// A decoration that drifts in a small circle: it circles the point `amplitude` above where it
// started, once every 2 x `period` seconds of the physics clock, from a random phase so that
// neighbours do not move in step. The comics' clouds and the moon drift with it.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

class Sky : public engine::Component {
 public:
  float amplitude = 0.01f;
  float period = 0.1f;

  void OnFirstFrame() override;
  void Tick() override;

  // Where the object stands at physics time `t`.
  engine::Vec3 PositionAt(float t) const;

  float _phase = 0;
  engine::Vec3 _startPosition;
};
