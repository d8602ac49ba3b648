// The liana (or, for the big gorilla, the rope) a gorilla comes in on. It hangs from the gorilla
// while the gorilla swings or slides in, and does nothing of its own; once the gorilla lets go
// (it lands, it is killed, the frog takes it) the piece is handed to the gorilla's parent and
// enabled: the small gorilla's liana flies off up and to the left, turning, the big one's rope
// shoots straight up, and after 1.2 s it is removed. It stands still while the battle is paused.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

class Liana : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.2f;
  // Degrees per second the small gorilla's liana turns by as it flies off.
  static constexpr float kTurnSpeed = -60;

  // Where it was let go; set on its first step.
  engine::Vec3 _startPosition;
  bool _started = false;
  float _time = 0;
  // The big gorilla's rope rather than a liana.
  bool isBig = false;

  void LateTick() override;
};
