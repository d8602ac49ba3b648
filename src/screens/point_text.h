// A floating text over the battlefield (the coins a bag earns at a win): it pops in over 0.3 s,
// drifts up and a little to the right at half a cell radius per second, shrinks out over its
// last 0.3 s and is removed 3 s after it was made. It stands in front of the battle sprites
// (z -8.1) and takes its size from the battle's character scale.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {
class Object;
}

class PointText : public engine::Component {
 public:
  // What the label shows.
  std::string text;
  // Age in seconds.
  float _time = 0;

  static constexpr float kLifeTime = 3;
  static constexpr float kPopTime = 0.3f;
  static constexpr float kDepth = -8.1f;

  // A points text from the registry's template at (position.x, position.y, -8.1), under the
  // spawner's container; none while no battle scene (or no such template) is loaded.
  static PointText* Create(engine::Vec3 position, const std::string& text);

  void Tick() override;

  // The texts' base scale: the character scale x 0.0075 on every axis.
  static engine::Vec3 BaseScale();
  // The parent of the battle texts: the spawner's container, or none (a root of the scene).
  static engine::Object* Container();
};
