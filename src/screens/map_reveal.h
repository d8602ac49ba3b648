// The level map's first arrival after the intro comic: the map comes out of the dark (a black
// cover over the map lifts along an ease-out curve over one second, two frames after the map is
// laid out), then the first level's briefing opens. It runs only while CameraHorFOV::needAnim
// is set and the current level is the first; the end of the reveal clears the flag.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
}

class LevelSelectMenu;

class MapReveal : public engine::Component {
 public:
  static constexpr float kSeconds = 1;
  engine::Ref<engine::Image> hole;

  // Starts the reveal on `map` when it is due; `current` is the map's current level id.
  static void StartIfDue(LevelSelectMenu& map, int current);
  bool running() const { return running_; }
  // The cover's "cut-off": 0 all dark, 1 all shown.
  float cutoff() const { return cutoff_; }

 private:
  void Start();
  bool running_ = false;
  float cutoff_ = 0;
};
