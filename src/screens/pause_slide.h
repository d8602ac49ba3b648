// Slides its object in from the left each time it is shown: it starts 4.6 x 0.3 units left of
// its parent's origin and moves right at 4.6 units a second until it rests there 0.3 s later.
// The comics' skip caption and the pause menu's panels slide in with it.
#pragma once

#include "engine/core/component.h"

class PauseSlide : public engine::Component {
 public:
  void OnActivate() override;
  void Tick() override;

  float _time = 0;
};
