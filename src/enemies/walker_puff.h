// A short burst drawn where a special walker's thing lands, breaks or goes off: a picture that
// swells and fades over its life and then removes itself (a plate's dust and shards, a wick's
// sparks, a rocket's trail). Pure show: nothing reads it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class Object;
class SpriteRenderer;
class World;
}  // namespace engine

class WalkerPuff : public engine::Component {
 public:
  static constexpr const char* kDust = "smoke";
  static constexpr const char* kShards = "plate_shards";
  static constexpr const char* kSpark = "wick_spark";
  static constexpr const char* kTrail = "rocket_trail";

  float life = 0.5f;
  float growth = 0.8f;  // extra size at the end of the life, as a share of the start
  engine::Vec2 velocity;
  float _time = 0;
  engine::Vec2 _size;
  engine::Ref<engine::SpriteRenderer> sprite;

  // A burst of `picture` at world point `at` under `parent`, `size` world units wide.
  static WalkerPuff* Show(engine::World& world, engine::Object* parent, engine::Vec3 at,
                          const char* picture, float size = 0.6f, float life = 0.5f);

  void Tick() override;
};
