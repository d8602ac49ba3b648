/*
 * Sets up the tomato plant, reports its throws to GameLogic and hides the tomato in its mouth
 * while that one is away. Throwing itself is left to LobFighter, and the phase sequence to
 * BasePlant. NextPhase ties the drawing to the phases.
 */
#include "forces/tomato.h"

#include <typeinfo>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "engine/core/object.h"

namespace {

const PlantKindTuning kTuning{CONST::TOMATO_SHOT_AMMO_POINTS,
                              "TOMATO SHOT",
                              "TOMATO HIT",
                              CONST::TOMATO_SAVING_CHARGE_COUNT,
                              &CONST::TOMATO_SECRET_ADD_DAMAGE,
                              &CONST::TOMATO_SECRET_ADD_AMMO,
                              &CONST::TOMATO_SECRET_SAVING_CHARGE_COUNT};

}  // namespace

void Tomato::Init() {
  // The first 0 means no further shot after the first in a volley; the second is the dispersion,
  // so lobs get no random turn.
  param = PlantParameter(0, CONST::TOMATO_CHARGE_COUNT, CONST::TOMATO_AMMO_COUNT, 0,
                         CONST::TOMATO_PERIOD);
  BasePlant::Init();
  LengthenAim();
}

BaseAmmo* Tomato::MakeShot() {
  BaseAmmo* shot = LobFighter::MakeShot();
  GameLogic::ShotTomato(true);
  return shot;
}

void Tomato::NextPhase(bool blend) {
  BasePlant::NextPhase(blend);
  // Read after the base call, so the part follows the phase just entered; in phases other than
  // these two it is shown again.
  const bool thrown = _phase == PLANT_PHASE::ATTACK_END || _phase == PLANT_PHASE::RELOAD_START;
  if (FigureRenderer* drawing = GetComponent<FigureRenderer>())
    drawing->SetPartHidden(kHeldPart, thrown);
}

void Tomato::RotateHead() {
  TurnHead();
}

const PlantKindTuning* Tomato::KindTuning() const {
  return typeid(*this) == typeid(Tomato) ? &kTuning : BasePlant::KindTuning();
}
