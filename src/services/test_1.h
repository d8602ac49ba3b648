// A developer's check of the log: "Hello, world!" on the first frame, then the frame time of
// every frame.
#pragma once

#include "engine/core/component.h"

class Test_1 : public engine::Component {
 public:
  void OnFirstFrame() override;
  void Tick() override;
};
