// Translates its own object and everything under it by region, once, on its first frame.
#pragma once

#include "engine/core/component.h"

class TranslateObject : public engine::Component {
 public:
  void OnFirstFrame() override;
};
