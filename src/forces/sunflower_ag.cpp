/*
 * Fires the sunflower's seeds and supplies its battle numbers. Init fills `param`, from which
 * MakeShot later takes the spread angle. MakeShot lets BasePlant create the seed and then throws
 * it along the aim, while RotateHead and ShowAim pass this plant to shared helpers.
 */
#include "forces/sunflower_ag.h"

#include <typeinfo>

#include "battle/const.h"
#include "engine/device/random.h"
#include "forces/aim_preview.h"
#include "forces/base_ammo.h"
#include "forces/head_turn.h"
#include "forces/straight_shot.h"

namespace {

const PlantKindTuning kTuning{CONST::SUNFLOWER_SHOT_AMMO_POINTS,
                              "SUNFLOWER SHOT",
                              "SUNFLOWER HIT",
                              CONST::SUNFLOWER_SAVING_CHARGE_COUNT,
                              &CONST::SUNFLOWER_SECRET_ADD_DAMAGE,
                              &CONST::SUNFLOWER_SECRET_ADD_AMMO,
                              &CONST::SUNFLOWER_SECRET_SAVING_CHARGE_COUNT};

}  // namespace

void SunflowerAG::Init() {
  // The first argument counts the seeds that follow the first one of a volley, so a volley of five
  // is passed as 4.
  param = PlantParameter(CONST::SUNFLOWER_AMMO_PER_SHOOT - 1, CONST::SUNFLOWER_CHARGE_COUNT,
                         CONST::SUNFLOWER_AMMO_COUNT, CONST::SUNFLOWER_DISPERSION,
                         CONST::SUNFLOWER_PERIOD);
  BasePlant::Init();
}

BaseAmmo* SunflowerAG::MakeShot() {
  BaseAmmo* shot = BasePlant::MakeShot();
  if (!shot) return nullptr;
  // Maps a random value from 0..1 to -1..1 before scaling: 0.25 gives -0.5, which is -1 degree at
  // a dispersion of 2.
  const float turn = (2 * engine::Random::value() - 1) * param.ammoDispersion;
  shot->Throw(straight_shot::Turn(AimDirection() * kSpeed, turn).xy());
  return shot;
}

void SunflowerAG::RotateHead() {
  head_turn::TurnTowards(*this, 0.85f);
}

void SunflowerAG::ShowAim() {
  aim_preview::DrawStraight(*this, aim_preview::FieldBounds());
}

const PlantKindTuning* SunflowerAG::KindTuning() const {
  // The exact type is compared, so a class derived from this one gets BasePlant's tuning unless it
  // overrides the method.
  return typeid(*this) == typeid(SunflowerAG) ? &kTuning : BasePlant::KindTuning();
}
