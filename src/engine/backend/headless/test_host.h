// The host of the tests: a headless world with a fixed frame time, a seeded random source, a
// fake clock, an in-memory preference store, a temporary data folder (removed afterwards) and
// a capture of the log, and scripted input.
//
// Scripted input is fed into the next frame: a press, move or release takes effect in the
// next `RunFrames` (or `RunUntil`) frame, and the frames in between are the test's choice. It
// comes as touches (the default; `finger` is the finger id) or, after `UseMouse(true)`, as the
// mouse standing in for one touch (`finger` 0, 1, 2 are the left, right and middle buttons).
// Positions are screen pixels (origin lower left, y up) or, in the `...World` forms, world
// units through the main camera.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_host.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/input/input.h"
#include "engine/math/vec.h"

namespace engine {

class PrefStore;

struct TestHostOptions {
  float frameSeconds = 1.0f / 60.0f;
  std::uint32_t seed = 1;
  int screenWidth = 1920;
  int screenHeight = 1080;
};

class TestHost : public HeadlessHost {
 public:
  TestHost() : TestHost(TestHostOptions{}) {}
  explicit TestHost(const TestHostOptions& options);
  ~TestHost() override;

  FakeClock& clock() { return clock_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  LogCapture& log() { return log_; }
  const std::vector<std::string>& logLines() const { return log_.lines(); }

  // Runs frames as the base does; after each frame the device input is aged for the next.
  void RunFrames(int frames);
  bool RunUntil(const std::function<bool()>& done, float maxSeconds);

  // --- scripted input ---
  // Mouse (no touch support) or touches.
  void UseMouse(bool mouse);
  bool usingMouse() const { return useMouse_; }
  void Press(Vec2 screen, int finger = 0);
  void Move(Vec2 screen, int finger = 0);
  // Lifts the finger (button) where it is, or after moving it to `screen`.
  void Release(int finger = 0);
  void Release(Vec2 screen, int finger = 0);
  // Press and release in the same frame.
  void Tap(Vec2 screen, int finger = 0);
  void PressWorld(Vec2 world, int finger = 0) { Press(WorldToScreen(world), finger); }
  void MoveWorld(Vec2 world, int finger = 0) { Move(WorldToScreen(world), finger); }
  void ReleaseWorld(Vec2 world, int finger = 0) { Release(WorldToScreen(world), finger); }
  void TapWorld(Vec2 world, int finger = 0) { Tap(WorldToScreen(world), finger); }
  // Moves the mouse with no button held.
  void Hover(Vec2 screen);
  // Every touch vanishes without an ended phase.
  void LoseTouches();
  void KeyDown(Key key) { Input::FeedKey(key, true); }
  void KeyUp(Key key) { Input::FeedKey(key, false); }
  // Down and up in the same frame.
  void TapKey(Key key);
  void SetAcceleration(Vec3 acceleration) { Input::SetAcceleration(acceleration); }

  static Vec2 WorldToScreen(Vec2 world) { return Input::WorldToScreen({world, 0}); }
  static Vec2 ScreenToWorld(Vec2 screen) { return Input::ScreenToWorld(screen).xy(); }

 private:
  FakeClock clock_;
  LogCapture log_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<PrefStore> previousPrefs_;
  bool useMouse_ = false;
};

}  // namespace engine
