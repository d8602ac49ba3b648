/*
 * Each tick adds the frame's rate to the shared sum; when `timeleft` runs out, the mean becomes
 * `FPSValue` and the counts restart.
 */
#include "services/fps.h"

#include <cstdio>

#include "engine/ui/text.h"

std::string FPS::Caption() {
  char text[32];
  std::snprintf(text, sizeof text, "FPS: %.2f", static_cast<double>(FPSValue));
  return text;
}

void FPS::OnFirstFrame() {
  timeleft = updateInterval;
  if (engine::Text* t = label.get()) t->text = Caption();
}

void FPS::Tick() {
  const float dt = time().deltaTime;
  timeleft -= dt;
  // At `timeScale` 1 a step of 0.02 s adds 50; the test avoids dividing by zero.
  if (dt > 0) accum += time().timeScale / dt;
  ++frames;
  if (timeleft <= 0) {
    FPSValue = frames > 0 ? accum / static_cast<float>(frames) : 0;
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
  if (engine::Text* t = label.get()) t->text = Caption();
}
