/*
 * Swaps two objects by flipping an index: after Switch, `cur` is the hidden one, so creation shows
 * g[0] and hides g[1].
 */
#include "services/test_fps.h"

#include "engine/core/object.h"
#include "engine/input/input.h"

void TestFPS::Switch() {
  if (engine::Object* on = g[static_cast<size_t>(cur)].get()) on->SetActive(true);
  cur = 1 - cur;
  if (engine::Object* off = g[static_cast<size_t>(cur)].get()) off->SetActive(false);
}

void TestFPS::Tick() {
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.phase == engine::TouchPhase::Began) Switch();
}
