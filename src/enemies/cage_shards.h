// The bars of a broken cage flying apart: a few bar pieces thrown up and out from the cage's
// middle, spinning and falling under gravity while they fade; the whole burst removes itself
// after a second. Pure show: nothing reads it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class SpriteRenderer;
}

class CageShards : public engine::Component {
 public:
  static constexpr float kLifeTime = 1;
  static constexpr float kGravity = 9;

  struct Shard {
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vec2 velocity;
    float spin = 0;  // degrees per second
  };
  std::vector<Shard> shards;
  float _time = 0;

  void Tick() override;
};
