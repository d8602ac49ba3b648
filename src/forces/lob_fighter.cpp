/*
 * Ties the aim point to the lob: the throw and the guide's dots both use `GetVelocity`, so the
 * guide shows the path the shot is thrown on.
 */
#include "forces/lob_fighter.h"

#include "battle/const.h"
#include "battle/path_class.h"
#include "engine/anim/animation.h"
#include "forces/aim_preview.h"
#include "forces/base_ammo.h"
#include "forces/head_turn.h"
#include "forces/lob_shot.h"

engine::Vec3 LobFighter::GetVelocity() const {
  const engine::Vec3 mouth = MouthPosition();
  engine::Vec2 d = _aimPosition - mouth.xy();
  // Written as a negated test so that a NaN is replaced too.
  if (!(d.x > 0)) d.x = CONST::CELL_RADIUS;
  return lob_shot::GetVelocity(d, CONST::GRAVITY.y).value_or(engine::Vec3());
}

BaseAmmo* LobFighter::MakeShot() {
  BaseAmmo* shot = BasePlant::MakeShot();
  if (shot) shot->Throw(GetVelocity().xy());
  return shot;
}

void LobFighter::ShowAim() {
  if (phase() != PLANT_PHASE::AIM_LOOP) return;
  aim_preview::Draw(lob_shot::Dots(MouthPosition(), GetVelocity(), CONST::GRAVITY.y,
                                   PathClass::XToCellCenterX(12), PathClass::YToCellCenterY(8)));
}

void LobFighter::LengthenAim() {
  const int i = static_cast<int>(PLANT_PHASE::AIM_LOOP);
  // The clip's speed is set between the two multiplications: a 1 second clip is slowed to fill 3
  // seconds, then the phase grows to 6, two slowed passes. Each further call would multiply the
  // phase by 6 again.
  param.phaseLength[i] *= 3;
  if (engine::Animation* a = anim.get())
    if (engine::AnimationState* s = a->State(_animName[i]); s && param.phaseLength[i] > 0)
      s->speed = s->length() / param.phaseLength[i];
  param.phaseLength[i] *= 2;
}

void LobFighter::TurnHead() {
  const float c = head_turn::ClipAngle(*this);
  const float len1 = PhaseLength(PLANT_PHASE::AIM_START);
  const float len5 = PhaseLength(PLANT_PHASE::ATTACK_END);
  // The head takes 0.85 of the aim angle: 34 degrees for an aim of 40.
  const float a = head_turn::Aim(*this, 0.85f, len1, len5);
  head_turn::Apply(*this, head_turn::Lob(_phase, _time, len1, len5, a, c), c);
}
