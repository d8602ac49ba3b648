/*
 * Draws an effect's state as a sprite, with a clock that runs only while the effect plays, so a
 * pause holds the pose.
 */
#include "enemies/effect_picture.h"

#include <cmath>

#include "enemies/enemy_effect.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/renderable.h"

void EffectPicture::Tick() {
  EnemyEffect* e = effect.get();
  engine::SpriteRenderer* picture = sprite.get();
  if (!e || !picture) return;
  if (!e->shown()) {
    // Zeroing the clock while hidden lets the next showing start afresh.
    _time = 0;
    picture->SetEnabled(false);
    return;
  }
  if (e->isPlaying()) _time += time().deltaTime;
  if (burstSeconds > 0 && _time >= burstSeconds) {
    e->Stop(true);
    picture->SetEnabled(false);
    return;
  }
  picture->SetEnabled(true);
  // The scale swings between 0.88 and 1.12, about three times a second.
  const float pulse = 1 + 0.12f * std::sin(_time * 18);
  engine::Transform& t = picture->transform();
  t.SetLocalScale({pulse, pulse, 1});
  t.SetLocalEulerAngles({0, 0, spin * _time});
}
