/*
 * Finds the pose of a part at a given time by interpolating between the two keys around it.
 */
#include "engine/anim/clip.h"

#include <algorithm>

namespace engine {

PartPose ClipTrack::Sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().pose;
  if (time >= keys.back().time) return keys.back().pose;
  // The first key later than the time, so of several keys at one inner time the last in order
  // counts.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
  const ClipKey& b = *next;
  const ClipKey& a = *(next - 1);
  const float span = b.time - a.time;
  // Keys at 1 and 3 s give u = 0.25 at 1.5 s, so an angle going from 0 to 40 stands at 10.
  const float u = span > 0 ? (time - a.time) / span : 1;
  PartPose p;
  p.angle = a.pose.angle + (b.pose.angle - a.pose.angle) * u;
  p.offset = a.pose.offset + (b.pose.offset - a.pose.offset) * u;
  p.scale = a.pose.scale + (b.pose.scale - a.pose.scale) * u;
  p.visible = a.pose.visible;
  return p;
}

const ClipTrack* AnimClip::Track(const std::string& part) const {
  for (const ClipTrack& t : tracks)
    if (t.part == part) return &t;
  return nullptr;
}

}  // namespace engine
