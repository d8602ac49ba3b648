/*
 * Steps at most once per call and keeps the clock's remainder for later.
 */
#include "screens/rotate.h"

#include "engine/core/transform.h"

void Rotate::Tick() {
  _time += time().deltaTime * speed;
  if (_time < 1) return;
  phase = phase == 0 ? 11 : phase - 1;
  transform().SetEulerAngles({0, 0, phase * 30.0f});
  _time -= 1;
}
