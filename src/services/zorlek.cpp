/*
 * Unwraps two type-erased values and logs them.
 */
#include "services/zorlek.h"

#include "engine/core/log.h"
#include "engine/math/number.h"

void zorlek::OnFirstFrame() {
  // The cast must name the stored type exactly, or it throws.
  engine::Log(std::to_string(std::any_cast<int>(Get<int>())));
  engine::Log(engine::FormatFloat(std::any_cast<float>(Get<float>())));
}
