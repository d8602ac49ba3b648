/*
 * Derives the offset from the time left, clamped at 0 so the object rests exactly at its origin;
 * `OnActivate` ticks at once to avoid a frame at the old position.
 */
#include "screens/pause_slide.h"

#include <algorithm>

#include "engine/core/transform.h"

void PauseSlide::OnActivate() {
  _time = 0.3f;
  Tick();
}

void PauseSlide::Tick() {
  if (_time > 0) _time = std::max(_time - time().deltaTime, 0.0f);
  transform().SetLocalPosition({-4.6f * _time, 0, 0});
}
