/*
 * Slides the fog picture by a countdown: Show sets it to 1, and Tick runs it to 0 while blending
 * from start to target.
 */
#include "screens/fog_anim.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"

engine::Vec3 FogAnim::Target(int value) {
  return _position[std::clamp(value, 0, static_cast<int>(_position.size()) - 1)];
}

void FogAnim::Show(int value) {
  _value = value;
  if (value == 0) {
    object().SetActive(false);
    return;
  }
  _time = 1;
  object().SetActive(true);
  if (engine::Object* picture = child.get()) picture->transform().SetLocalPosition(_position[0]);
}

void FogAnim::Tick() {
  if (_time <= 0) return;
  _time = std::max(_time - 0.2f * time().deltaTime, 0.0f);
  // With half the time left t2 is 0.25, so the picture is already three quarters of the way.
  const float t2 = _time * _time;
  if (engine::Object* picture = child.get())
    picture->transform().SetLocalPosition(_position[0] * t2 + Target(_value) * (1 - t2));
}
