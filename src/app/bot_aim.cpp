/*
 * Tells the fighters apart by component cast and turns an aim point into a travel time. A lob is
 * solved from the mouth under gravity, while a jump is timed from its clip length and its distance
 * from home. A kind that matches neither cast gets no flight time and zero extra lead.
 */
#include "app/bot_aim.h"

#include <cmath>

#include "battle/const.h"
#include "engine/anim/animation.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "forces/base_plant.h"
#include "forces/lob_fighter.h"
#include "forces/lob_shot.h"
#include "forces/pumpkin.h"

namespace bot_aim {
namespace {

// Waits on the shelf the pumpkin's landing leads the walker by.
constexpr float kPumpkinLeadWaits = 2;

}  // namespace

bool Lobs(const BasePlant& plant) {
  return engine::ComponentCast<const LobFighter>(&plant) != nullptr;
}

bool Jumps(const BasePlant& plant) {
  return engine::ComponentCast<const Pumpkin>(&plant) != nullptr;
}

bool Ready(const BasePlant& plant) {
  const PLANT_PHASE p = plant.phase();
  // Tested first, because the line below would also accept a jumper that is aiming.
  if (Jumps(plant)) return p == PLANT_PHASE::IDLE && plant._ammoCount > 0;
  return (p == PLANT_PHASE::IDLE || p == PLANT_PHASE::AIM_START || p == PLANT_PHASE::AIM_LOOP) &&
         plant._ammoCount > 0;
}

std::optional<float> FlightSeconds(const BasePlant& plant, engine::Vec2 at) {
  if (Lobs(plant)) {
    const engine::Vec2 d = at - plant.MouthPosition().xy();
    const auto v = lob_shot::GetVelocity(d, CONST::GRAVITY.y);
    // A zero or leftward x velocity is refused as well, since the division below would give an
    // infinite or negative time.
    if (!v || !(v->x > 0)) return std::nullopt;
    return d.x / v->x;
  }
  if (Jumps(plant)) {
    // Two clip lengths of the flight per cell radius of the jump, from its place in the line.
    const auto& pumpkin = static_cast<const Pumpkin&>(plant);
    // A zero _startPosition is not taken as home; the current position stands in for it.
    const engine::Vec3 home = pumpkin._startPosition.sqrMagnitude() > 0
                                  ? pumpkin._startPosition
                                  : plant.transform().position();
    const engine::AnimationState* clip =
        plant.anim ? plant.anim->State(BasePlant::_animName[2]) : nullptr;
    const float length = clip ? clip->length() : 0;
    // With a 0.5 s clip and a point three cell radii away this gives 2 * 0.5 * 3 = 3 s; with no
    // clip it gives 0, not none.
    return 2 * length * (at - home.xy()).magnitude() / CONST::CELL_RADIUS;
  }
  return std::nullopt;
}

float ExtraLead(const BasePlant& plant) {
  return Jumps(plant) ? kPumpkinLeadWaits * plant.PhaseLength(PLANT_PHASE::ATTACK_LOOP) : 0;
}

}  // namespace bot_aim
