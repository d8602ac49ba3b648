/*
 * Keeps the flags that the drawing reads; switching emission on also marks the effect as shown,
 * without playing it.
 */
#include "enemies/enemy_effect.h"

void EnemyEffect::Play() {
  playing_ = true;
  paused_ = false;
  shown_ = true;
}

void EnemyEffect::Pause() {
  if (playing_) paused_ = true;
}

void EnemyEffect::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  if (clear) shown_ = false;
}

void EnemyEffect::SetEmission(bool on) {
  emitting_ = on;
  if (on) shown_ = true;
}
