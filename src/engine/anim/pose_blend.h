// Blends the poses of a part from several weighted clips, as the clip player does: angle, offset
// and scale are the weighted means, visibility is that of the heaviest clip (the first of equal
// weights). Every blend of clip poses goes through it, so a pose blended later from kept clip
// times is the same number the player gives.
#pragma once

#include "engine/anim/clip.h"

namespace engine {

class PoseBlend {
 public:
  void Add(const PartPose& p, float weight) {
    sum_.angle += p.angle * weight;
    sum_.offset += p.offset * weight;
    sum_.scale += p.scale * weight;
    total_ += weight;
    if (!any_ || weight > strongest_) {
      any_ = true;
      strongest_ = weight;
      sum_.visible = p.visible;
    }
  }
  // The blend; the rest pose when nothing (or nothing of weight) was added.
  PartPose Result() const {
    if (total_ <= 0) return {};
    PartPose r = sum_;
    r.angle /= total_;
    r.offset = r.offset / total_;
    r.scale = r.scale / total_;
    return r;
  }

 private:
  PartPose sum_{0, {0, 0}, {0, 0}, false};
  float total_ = 0;
  float strongest_ = 0;
  bool any_ = false;
};

}  // namespace engine
