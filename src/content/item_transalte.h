// Replaces its object's words or picture by a fixed regional version on its first frame, when
// the region's language differs from the scenes': a label gets `transstr`, an image or raw
// image the picture `trancsprite` (when set).
#pragma once

#include <string>

#include "engine/core/component.h"

class ItemTransalte : public engine::Component {
 public:
  std::string transstr;
  std::string trancsprite;
  void OnFirstFrame() override;
};
