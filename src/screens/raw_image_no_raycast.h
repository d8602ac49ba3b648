// A raw image that never catches a press: taps go to whatever lies beneath it.
#pragma once

#include "engine/ui/raw_image.h"

class RawImageNoRaycast : public engine::RawImage {
 public:
  bool IsRaycastLocationValid(engine::Vec2, const engine::Rect&) const override { return false; }
};
