/*
 * Copies the weighted clips of a player with their clamped times, then repeats the player's blend
 * from the copies on request. Take fills the first count_ slots and PoseOf reads only those, so
 * stale slots beyond them do no harm.
 */
#include "engine/anim/animation_snapshot.h"

#include "engine/anim/pose_blend.h"

namespace engine {

void AnimationSnapshot::Take(const Animation& player, const Figure& figure) {
  const bool same = player.figure().get() == &figure;
  count_ = 0;
  player.ForEachOn([&](const AnimationState& s) {
    if (s.weight <= 0) return;
    if (count_ == kept_.size()) kept_.emplace_back();
    Kept& k = kept_[count_++];
    // Tracks are looked up again only when the slot's clip or figure changes. Holding the clip
    // keeps alive the tracks that these pointers lead to.
    if (k.clip != s.clip || k.tracksOf != &figure) {
      k.clip = s.clip;
      k.tracksOf = &figure;
      k.tracks.clear();
      for (size_t i = 0; i < figure.parts.size(); ++i)
        k.tracks.push_back(same && s.tracksOf == s.clip.get() && i < s.partTracks.size()
                               ? s.partTracks[i]
                               : s.clip->Track(figure.parts[i].id));
    }
    k.time = s.ClampedTime();
    k.weight = s.weight;
  });
}

PartPose AnimationSnapshot::PoseOf(size_t index) const {
  PoseBlend blend;
  for (size_t c = 0; c < count_; ++c) {
    const Kept& k = kept_[c];
    const ClipTrack* track = index < k.tracks.size() ? k.tracks[index] : nullptr;
    blend.Add(track ? track->Sample(k.time) : PartPose{}, k.weight);
  }
  return blend.Result();
}

void AnimationSnapshot::Clear() {
  kept_.clear();
  count_ = 0;
}

}  // namespace engine
