/*
 * Adds a shot counter and a super look to the common plant behaviour. MakeShot counts the cobs and
 * marks the super one, and NextPhase resets the counter and switches the head's look at the end of
 * each reload.
 */
#include "forces/corn.h"

#include <typeinfo>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "forces/aim_preview.h"
#include "forces/corn_ammo.h"
#include "forces/head_turn.h"

namespace {

const PlantKindTuning kTuning{CONST::CORN_SHOT_AMMO_POINTS,
                              "CORN SHOT",
                              "CORN HIT",
                              CONST::CORN_SAVING_CHARGE_COUNT,
                              &CONST::CORN_SECRET_ADD_DAMAGE,
                              &CONST::CORN_SECRET_ADD_AMMO,
                              &CONST::CORN_SECRET_SAVING_CHARGE_COUNT};

// The corn's guide stops at fixed bounds (world units).
constexpr aim_preview::Bounds kCornBounds{5, -4, 4};

}  // namespace

void Corn::Init() {
  param =
      PlantParameter(0, CONST::CORN_CHARGE_COUNT, CONST::CORN_AMMO_COUNT, 0, CONST::CORN_PERIOD);
  BasePlant::Init();
  // Done after BasePlant::Init, so that it doubles the length left by that set-up.
  param.phaseLength[static_cast<int>(PLANT_PHASE::AIM_LOOP)] *= 2;
}

void Corn::AfterUpgrade() {
  BasePlant::AfterUpgrade();
  if (_upgradeValue <= 1 && _isSuper) SetSuperLook(false);
}

BaseAmmo* Corn::MakeShot() {
  BaseAmmo* shot = BasePlant::MakeShot();
  _ammoNumber += 1;
  auto* cob = dynamic_cast<CornAmmo*>(shot);
  // Must come before Throw, which reads `isSuper` to colour the cob.
  if (cob && _ammoNumber >= CONST::CORN_SUPER_NUMBER) cob->isSuper = _upgradeValue > 1;
  if (shot) shot->Throw((AimDirection() * CONST::CORN_AMMO_MAX_SPEED).xy());
  GameLogic::ShotTomato(false);
  return shot;
}

void Corn::NextPhase(bool blend) {
  BasePlant::NextPhase(blend);
  if (_phase != PLANT_PHASE::RELOAD_END) return;
  // With CORN_SUPER_NUMBER at 3, the reload after the second cob turns the look on, since 2 + 1
  // reaches 3; the reload after the third resets the counter to 0 and turns it off.
  if (_ammoNumber >= CONST::CORN_SUPER_NUMBER) _ammoNumber = 0;
  if (_upgradeValue < 2) return;
  if (_isSuper) SetSuperLook(false);
  if (_ammoNumber + 1 >= CONST::CORN_SUPER_NUMBER && !_isSuper) SetSuperLook(true);
}

void Corn::StartReload() {
  _phase = PLANT_PHASE::RELOAD_START;
  NextPhase(false);
}

void Corn::SetSuperLook(bool on) {
  _isSuper = on;
  if (FigureRenderer* h = head.get())
    h->SetPartOffset(kHeadPart, on ? kSuperShift : engine::Vec2());
}

void Corn::RotateHead() {
  head_turn::TurnTowards(*this, 1.0f);
}

void Corn::ShowAim() {
  aim_preview::DrawStraight(*this, kCornBounds);
}

// The exact type is compared, so a class derived from Corn gets the base answer instead of the
// corn's table.
const PlantKindTuning* Corn::KindTuning() const {
  return typeid(*this) == typeid(Corn) ? &kTuning : BasePlant::KindTuning();
}
