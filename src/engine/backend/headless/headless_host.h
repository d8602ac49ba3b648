// Runs a world with no window and no sound, at a fixed frame time: the host of `--headless`
// runs, tests, bots and benchmarks. The frame time never depends on the machine, so a run with
// the same seed and input plays the same way every time.
#pragma once

#include <functional>

#include "engine/core/world.h"

namespace engine {

class HeadlessHost {
 public:
  explicit HeadlessHost(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}
  virtual ~HeadlessHost() = default;

  World& world() { return world_; }
  float frameSeconds() const { return frameSeconds_; }

  void RunFrames(int frames) {
    for (int i = 0; i < frames && !world_.quitting(); ++i) world_.Frame(frameSeconds_);
  }
  // Runs frames until `done` holds (checked after each frame) or `maxSeconds` of frame time
  // have passed; answers whether it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = static_cast<int>(maxSeconds / frameSeconds_ + 0.5f);
    for (int i = 0; i < frames && !world_.quitting(); ++i) {
      world_.Frame(frameSeconds_);
      if (done()) return true;
    }
    return done();
  }

 private:
  World world_;
  float frameSeconds_;
};

}  // namespace engine
