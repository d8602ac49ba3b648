// A frame-rate counter: every `updateInterval` seconds it takes the mean of the frames' rates
// since the last reading and shows it on its label as "FPS: " and two decimals (0.00 until
// the first reading). The counts are shared by every counter.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class FPS : public engine::Component {
 public:
  float updateInterval = 0.5f;
  engine::Ref<engine::Text> label;

  static inline float accum = 0;
  static inline int frames = 0;
  static inline float timeleft = 0;
  static inline float FPSValue = 0;

  void OnFirstFrame() override;
  void Tick() override;
  static std::string Caption();
};
