/*
 * Flies the cob in a straight line and turns its hit into one of two blasts. Init loads the damage
 * and radii, Throw dresses a super cob, and CheckCollision tests a small circle at the tip. Impact
 * then deals the damage and destroys the cob.
 */
#include "forces/corn_ammo.h"

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/orvex_circle.h"
#include "battle/path_class.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "forces/ammo_tuning.h"
#include "forces/boom.h"
#include "forces/effect_burst.h"
#include "screens/camera_debug.h"
#include "screens/comics_text.h"

void CornAmmo::Init() {
  _damage = ammo_tuning::Damage(UPGRADE_ENTITY::CORN, CONST::CORN_DAMAGE, CONST::CORN_DAMAGE_2,
                                CONST::CORN_ADD_DAMAGE);
  _damageRadius = CONST::CORN_DAMAGE_RADIUS;
  _radius = CONST::CORN_AMMO_RADIUS;
}

void CornAmmo::Throw(engine::Vec2 velocity) {
  BaseAmmo::Throw(velocity);
  if (!isSuper) return;
  if (engine::SpriteRenderer* smoke = _smoke.get()) smoke->material.color = {0.5f, 0, 0, 1};
  // The shift is added to the current offset, so Throw should run once per cob.
  if (FigureRenderer* cob = _renderer.get()) cob->material.textureOffset += kSuperOffset;
}

void CornAmmo::UpdatePosition(float time) {
  transform().SetPosition(PathClass::CalculatePositionLine(_startPosition, _startVelocity, time));
}

void CornAmmo::CheckCollision(engine::Vec3, engine::Vec3 newPosition) {
  const engine::Vec3 tip =
      newPosition + _startVelocity.normalized() * (0.3f * CONST::CHARACTER_SIZE_MULTIPLIER);
  IsCollisionCircleEnemy(Orvex::Circle(tip.xy(), 0.25f * CONST::CELL_RADIUS));
}

void CornAmmo::Impact(BaseEnemy* enemy) {
  BaseAmmo::Impact(enemy);
  const engine::Vec3 position = transform().position();
  if (isSuper) {
    // The radius is counted in cell radii: a base of 1.4 with a factor of 1.5 gives 2.1, and
    // CELL_RADIUS turns it into world units below.
    _damageRadius = CONST::CORN_DAMAGE_RADIUS * CONST::CORN_SUPER_DAMAGE_RADIUS_COEF;
    CameraDebug::Shake(0.5f);
    // The burst goes under the cob's parent, because the cob itself is destroyed at the end of
    // this method.
    EffectBurst::Spawn(4, object().parent(), position);
    Boom::MakeDamage(position, _damageRadius * CONST::CELL_RADIUS,
                     CONST::CORN_SUPER_DAMAGE_COEF * _damage, true);
    ComicsText::Appearance(position.xy(), COMICS_TEXT::KABOOM);
  } else {
    MakeSplashDamage(0, true);
  }
  _damageRadius = CONST::CORN_DAMAGE_RADIUS;
  world().Destroy(object());
}
