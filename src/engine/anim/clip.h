// Animation clips of a figure: named, with a length, each a set of keyframe tracks that move the
// figure's parts (angle about the part's pivot, offset, scale, visibility).
#pragma once

#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

// The pose of one part at one instant, relative to its rest place.
struct PartPose {
  float angle = 0;  // degrees, counter-clockwise
  Vec2 offset;
  Vec2 scale{1, 1};
  bool visible = true;
};

struct ClipKey {
  float time = 0;
  PartPose pose;
};

struct ClipTrack {
  std::string part;
  std::vector<ClipKey> keys;  // sorted by time

  // The pose at `time` (seconds into the clip): linear between keys, held before the first
  // and after the last; visibility steps at keys.
  PartPose Sample(float time) const;
};

struct AnimClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<ClipTrack> tracks;

  const ClipTrack* Track(const std::string& part) const;
};

}  // namespace engine
