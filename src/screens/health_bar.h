// The lives display: one heart per life, red while the life is there and grey-blue once
// spent, the time to the next life ("MM:SS", or "MAX" when all are there), and objects switched
// with whether any life is left and whether the timer runs. It refreshes every frame from the
// wallet. The final comic's credits end with one, so the player sees the lives they come back
// to.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class HealthBar : public engine::Component {
 public:
  // At least CONST::MAX_LIFE_COUNT of them.
  std::vector<engine::Ref<engine::Image>> hearts;
  engine::Ref<engine::Text> timer;
  std::vector<engine::Ref<engine::Object>> noLifes;
  std::vector<engine::Ref<engine::Object>> isLifes;
  std::vector<engine::Ref<engine::Object>> showTimers;

  void Tick() override;

  // "MM:SS" of the time to the next life as the timer shows it (the seconds count from one).
  static std::string TimerText(int secondsToNext);
};
