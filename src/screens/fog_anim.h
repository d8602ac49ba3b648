// The fog over the battlefield. A level with fog (level 1 or 2) shows the fog object at each
// level start and slides its picture in from the side over 5 seconds, fast at first and
// settling at the place of that fog level; a level without fog hides it.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class Object;
}

class FogAnim : public engine::Component {
 public:
  // The fog picture that slides (a child of this object).
  engine::Ref<engine::Object> child;
  // Remaining share of the slide, 1 down to 0.
  float _time = 0;
  // The level's fog: 0 none, 1 or 2.
  int _value = 0;

  // The picture's local position by fog level: [0] the start, off the field.
  static constexpr std::array<engine::Vec3, 3> _position{
      engine::Vec3{0.6893929f, 0.008822109f, 0.2f}, engine::Vec3{0.3638577f, 0.008822109f, 0.2f},
      engine::Vec3{0.213f, 0, 0.2f}};

  // 0 hides the fog; any other value shows it and restarts the slide.
  void Show(int value);
  void Tick() override;

  // Where the picture settles for `value`: fog levels above 2 settle at 2's place, and a
  // negative one stays at the start.
  static engine::Vec3 Target(int value);
};
