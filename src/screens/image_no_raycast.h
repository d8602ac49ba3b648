// An image that never catches a press: taps go to whatever lies beneath it (the main menu's
// logo is one).
#pragma once

#include "engine/ui/image.h"

class ImageNoRaycast : public engine::Image {
 public:
  bool IsRaycastLocationValid(engine::Vec2, const engine::Rect&) const override { return false; }
};
