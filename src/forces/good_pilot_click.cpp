/*
 * Passes a press on the plane's box to its `StartAttack`, then disables and destroys this
 * component so that no second press gets through.
 */
#include "forces/good_pilot_click.h"

#include "battle/game_logic.h"
#include "engine/core/world.h"
#include "forces/good_pilot_base.h"

InputElementBase* GoodPilotClick::Press(engine::Vec2 position) {
  if (!CanProcess() || GameLogic::isPause() || GameLogic::isEnd() || !HitTest(position))
    return nullptr;
  Activate();
  return this;
}

bool GoodPilotClick::HitTest(engine::Vec2 position) const {
  const GoodPilotBase* plane = owner.get();
  // Once the plane is gone the handle gives null and the press misses.
  return plane && plane->GetCollider().IsIn(position);
}

void GoodPilotClick::Activate() {
  if (GoodPilotBase* plane = owner.get()) plane->StartAttack();
  // Only the tap target goes: the plane flies on.
  SetEnabled(false);
  world().Destroy(*this);
}
