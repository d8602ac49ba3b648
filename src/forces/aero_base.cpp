/*
 * Keeps `all` in step with the loads' creation and removal, and turns taps and the end of the
 * battle into Activate, which does nothing here and is left to the derived loads.
 */
#include "forces/aero_base.h"

#include <algorithm>

#include "battle/const.h"
#include "battle/game_logic.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "forces/bonuses.h"
#include "forces/parachute.h"

void AeroBase::OnCreate() {
  InputElementBase::OnCreate();
  std::erase_if(all, [](const engine::Ref<AeroBase>& ref) { return !ref; });
  all.emplace_back(this);
}

void AeroBase::OnRemove() {
  InputElementBase::OnRemove();
  std::erase_if(all, [this](const engine::Ref<AeroBase>& ref) {
    // Compares raw pointers so that this load is found whatever its handle reports, and sweeps out
    // dead entries too.
    return ref.get_unchecked() == this || !ref;
  });
  // Must follow the erase, or the win rule would still find this load in the list.
  Bonuses::CheckBonusLevelWin();
}

void AeroBase::Tick() {
  if (GameLogic::isEnd()) Activate(false);
}

InputElementBase* AeroBase::Press(engine::Vec2 position) {
  if (!InputElementBase::Press(position) || GameLogic::isPause() || !HitTest(position))
    return nullptr;
  Activate(true);
  return this;
}

bool AeroBase::HitTest(engine::Vec2 position) const {
  const float radius = CONST::AERO_BONUS_TAP_RADIUS * CONST::CELL_RADIUS;
  return (position - transform().position().xy()).sqrMagnitude() <= radius * radius;
}

void AeroBase::Activate(bool /*notGameOver*/) {}

engine::Object* AeroBase::Scheduler() const {
  const Bonuses* scheduler = Bonuses::_this.get();
  return scheduler ? &scheduler->object() : nullptr;
}

void AeroBase::RemoveParachute() {
  engine::Object* parent = object().parent();
  // The load is the parachute's child, so destroying the parent takes both.
  const bool carried = parent && parent->GetComponent<Parachute>();
  world().Destroy(carried ? *parent : object());
}
