/*
 * Writes a greeting once, then one log line per tick.
 */
#include "services/test_1.h"

#include "engine/core/log.h"
#include "engine/math/number.h"

void Test_1::OnFirstFrame() {
  engine::Log("Hello, world!");
}

void Test_1::Tick() {
  engine::Log(std::to_string(time().deltaTime));
}
