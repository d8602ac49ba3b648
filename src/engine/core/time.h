// Frame time of the world. Read through `engine::Time()` or a component's `time()`.
#pragma once

namespace engine {

struct FrameTime {
  // Scaled seconds of this frame (clamped to `maximumDeltaTime`); inside a fixed step it reads
  // `fixedDeltaTime`.
  float deltaTime = 0;
  // Real seconds of this frame (clamped as well).
  float unscaledDeltaTime = 0;
  // Scaled seconds since the world started, at the start of this frame.
  float time = 0;
  float unscaledTime = 0;
  float fixedDeltaTime = 0.02f;
  // Time of the last fixed step.
  float fixedTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  // Frames per second the host should aim for; -1 for the host's default.
  int targetFrameRate = -1;
};

}  // namespace engine
