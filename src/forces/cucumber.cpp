/*
 * Supplies the cucumber's numbers, aiming and throw on top of BasePlant, which makes the shot that
 * MakeShot then launches along the aim direction.
 */
#include "forces/cucumber.h"

#include <typeinfo>

#include "battle/const.h"
#include "forces/aim_preview.h"
#include "forces/base_ammo.h"
#include "forces/head_turn.h"

namespace {

// The last three entries are pointers, so a reader sees the values current at the time of reading.
const PlantKindTuning kTuning{CONST::CUCUMBER_SHOT_AMMO_POINTS,
                              "CUCUMBER SHOT",
                              "CUCUMBER HIT",
                              CONST::CUCUMBER_SAVING_CHARGE_COUNT,
                              &CONST::CUCUMBER_SECRET_ADD_DAMAGE,
                              &CONST::CUCUMBER_SECRET_ADD_AMMO,
                              &CONST::CUCUMBER_SECRET_SAVING_CHARGE_COUNT};

}  // namespace

void Cucumber::Init() {
  param = PlantParameter(0, CONST::CUCUMBER_CHARGE_COUNT, CONST::CUCUMBER_AMMO_COUNT, 0,
                         CONST::CUCUMBER_PERIOD);
  BasePlant::Init();
}

BaseAmmo* Cucumber::MakeShot() {
  BaseAmmo* shot = BasePlant::MakeShot();
  if (shot) shot->Throw((AimDirection() * CONST::CUCUMBER_AMMO_MAX_SPEED).xy());
  return shot;
}

void Cucumber::NextPhase(bool blend) {
  // `_phase` is read before the base call changes it, so leaving AIM_LOOP is never blended,
  // whatever the caller asked for.
  BasePlant::NextPhase(blend && _phase != PLANT_PHASE::AIM_LOOP);
}

void Cucumber::RotateHead() {
  head_turn::TurnByOffset(*this, 0.85f);
}

void Cucumber::ShowAim() {
  aim_preview::DrawStraight(*this, aim_preview::FieldBounds());
}

const PlantKindTuning* Cucumber::KindTuning() const {
  return typeid(*this) == typeid(Cucumber) ? &kTuning : BasePlant::KindTuning();
}
