// The sturdy fellow's tap target: while its bird hovers, a press inside the bird's hit box
// brings it down (the bird's `Click`); every other press passes on.
#pragma once

#include "battle/input_element_base.h"
#include "engine/core/handle.h"

class BirdEnemy;

class SturdlyFellowClick : public InputElementBase {
 public:
  engine::Ref<BirdEnemy> bird;

  PRIORITY priority() const override { return PRIORITY::EMENY; }
  InputElementBase* Press(engine::Vec2 position) override;
};
