// The tap target of an allied plane: a tappable battle element on a child of the plane that
// takes a press inside the plane's tap box while the battle plays, makes the plane drop its bomb
// and then removes itself, so that a plane is tapped once only.
#pragma once

#include "battle/input_element_base.h"
#include "engine/core/handle.h"

class GoodPilotBase;

class GoodPilotClick : public InputElementBase {
 public:
  engine::Ref<GoodPilotBase> owner;

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  InputElementBase* Press(engine::Vec2 position) override;
  bool HitTest(engine::Vec2 position) const;
  virtual void Activate();
};
