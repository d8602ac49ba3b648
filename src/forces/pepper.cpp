/*
 * Sets the pepper's clip, reload and scoring values and leaves aiming and throwing to the lob base
 * class.
 */
#include "forces/pepper.h"

#include <typeinfo>

#include "battle/const.h"

namespace {

const PlantKindTuning kTuning{CONST::PEPPER_SHOT_AMMO_POINTS,
                              "PEPPER SHOT",
                              "PEPPER HIT",
                              CONST::PEPPER_SAVING_CHARGE_COUNT,
                              &CONST::PEPPER_SECRET_ADD_DAMAGE,
                              &CONST::PEPPER_SECRET_ADD_AMMO,
                              &CONST::PEPPER_SECRET_SAVING_CHARGE_COUNT};

}  // namespace

void Pepper::Init() {
  // The zero is the dispersion, the place where the peas pass their fan angle.
  param = PlantParameter(0, CONST::PEPPER_CHARGE_COUNT, CONST::PEPPER_AMMO_COUNT, 0,
                         CONST::PEPPER_PERIOD);
  BasePlant::Init();
  LengthenAim();
}

void Pepper::RotateHead() {
  TurnHead();
}

const PlantKindTuning* Pepper::KindTuning() const {
  // An exact type match, so subclasses fall back to the base tuning.
  return typeid(*this) == typeid(Pepper) ? &kTuning : BasePlant::KindTuning();
}
