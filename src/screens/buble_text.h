// A speech bubble over the battlefield (a fighter's reload call, a boss's complaint): made
// from one of the registry's bubble templates, it pops in over its first 0.3 s, stands still,
// shrinks out over its last 0.3 s and removes itself when its life time is over. `Hide` ends
// it early by jumping to the shrinking.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

class BubleText : public engine::Component {
 public:
  // Life time in seconds, given at creation.
  float _maxTime = 0;
  // Age in seconds.
  float _time = 0;

  static constexpr float kPopTime = 0.3f;

  // Bubble template `index` at (position.x, position.y, -8.1) under the spawner's container,
  // living `time` seconds; none while no battle scene is loaded or when there is no such
  // template (an index out of range included).
  static BubleText* Create(engine::Vec3 position, int index, float time);

  // Starts the shrinking now, or lets a running one go on.
  void Hide();
  void Tick() override;
};
