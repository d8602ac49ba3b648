// A parachute floating down over the field with its load (an air bomb or a bonus box as its
// child). It starts two rows above the top of the field over a random column from 4 to 9,
// sinks at about 1.8 cell heights per second (10 % either way), swings 30 degrees to and fro,
// and is removed with its load once it has sunk below row 9. It stands still while the battle
// is paused.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

class Parachute : public engine::Component {
 public:
  static constexpr float SIZE = 0.91f;

  float _time = 0;
  engine::Vec3 _startPosition;
  float _speed = 0;  // cell heights per second
  bool wasView = false;

  Parachute();
  void OnFirstFrame() override;
  void Tick() override;
};
