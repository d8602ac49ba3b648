// The clips a clip player blends at one instant (each clip's time and weight), kept so that a
// part's pose can be blended from them later, only when someone asks for it: the same pose the
// player would have given for that part at that instant, whatever it has played since.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/figure.h"

namespace engine {

class AnimationSnapshot {
 public:
  // Keeps what `player` blends now, for the parts of `figure` (by their index).
  void Take(const Animation& player, const Figure& figure);
  // The pose of the part at that index of the figure, blended from the kept clips (the rest
  // pose when none was kept).
  PartPose PoseOf(size_t index) const;
  void Clear();

 private:
  struct Kept {
    std::shared_ptr<const AnimClip> clip;
    const Figure* tracksOf = nullptr;
    std::vector<const ClipTrack*> tracks;  // the clip's track of each part, by the part's index
    float time = 0;
    float weight = 0;
  };
  // Slots stay (with their tracks) when fewer clips blend, so that taking allocates nothing
  // while the clips stay the same.
  std::vector<Kept> kept_;
  size_t count_ = 0;
};

}  // namespace engine
