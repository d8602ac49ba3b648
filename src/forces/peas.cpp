/*
 * Fires volleys from a small pool of peas. The first volley creates the peas through the base
 * class, and later ones put the same objects back at the mouth, reset them and throw them again.
 * The hit counter that the peas raise in flight is judged and cleared at the next volley.
 */
#include "forces/peas.h"

#include <typeinfo>

#include "battle/const.h"
#include "economy/kelto_progress.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/device/random.h"
#include "forces/aim_preview.h"
#include "forces/head_turn.h"
#include "forces/peas_ammo.h"
#include "forces/straight_shot.h"

namespace {

const PlantKindTuning kTuning{CONST::PEAS_SHOT_AMMO_POINTS,
                              "PEAS SHOT",
                              "PEAS HIT",
                              CONST::PEAS_SAVING_CHARGE_COUNT,
                              &CONST::PEAS_SECRET_ADD_DAMAGE,
                              &CONST::PEAS_SECRET_ADD_AMMO,
                              &CONST::PEAS_SECRET_SAVING_CHARGE_COUNT};

}  // namespace

void Peas::Init() {
  param = PlantParameter(0, CONST::PEAS_CHARGE_COUNT, CONST::PEAS_AMMO_COUNT,
                         CONST::PEAS_DISPERSION, CONST::PEAS_PERIOD);
  BasePlant::Init();
}

BaseAmmo* Peas::MakeShot() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  const engine::Vec3 direction = AimDirection() * kSpeed;
  for (int i = 0; i < kPeaCount; ++i) {
    PeasAmmo* pea = ammos[i].get();
    if (!pea) {
      pea = dynamic_cast<PeasAmmo*>(BasePlant::MakeShot());
      ammos[i] = pea;
      // A slot whose pea could not be made stays empty and is tried again on the next volley.
      if (!pea) continue;
    } else {
      pea->transform().SetPosition(MouthPosition());
      pea->object().SetActive(true);
      pea->wave = _wave;
      pea->plant = this;
    }
    // The reset must come before the gadget bonus: it sets the damage anew, otherwise a reused pea
    // would gain the bonus again on every throw.
    pea->PeasAmmoInit();
    pea->_damage += GadgetDamage();
    const float turn = static_cast<float>(i - 2) * param.ammoDispersion;
    const float factor = 0.9f + 0.2f * engine::Random::value();
    pea->Throw((straight_shot::Turn(direction, turn) * factor).xy());
  }
  if (hitCount <= 4) Kelto_Progress::ResetParam(ACHIEVEMENT::PEAS_AMMO);
  hitCount = 0;
  // The peas are already thrown here, so the caller gets no ammo.
  return nullptr;
}

void Peas::RotateHead() {
  head_turn::TurnByOffset(*this, 0.85f);
}

void Peas::ShowAim() {
  aim_preview::DrawStraight(*this, aim_preview::FieldBounds());
}

const PlantKindTuning* Peas::KindTuning() const {
  // The exact type is compared, so a derived class does not inherit this tuning.
  return typeid(*this) == typeid(Peas) ? &kTuning : BasePlant::KindTuning();
}
