// A small animated slowdown mark: a copy of the registry's slowdown marker that cycles the four
// pictures of its 2 x 2 sheet every eighth of a second. No battle object shows one today; it is
// kept for effects that mark a slowed spot.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

class Slow : public engine::Component {
 public:
  // A copy of the marker at the world position (placed where asked); none without a registry.
  static Slow* Show(engine::Vec3 position);
  // The sheet cell shown at physics clock time `t`: its texture offset.
  static engine::Vec2 OffsetAt(float t);

  void OnFirstFrame() override;
  void Tick() override;
};
