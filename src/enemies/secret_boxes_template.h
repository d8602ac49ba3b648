// The secret boxes: the stack of supply crates the wave spawner stands on the shelf at the
// boss's end of the field (column 10.75, row 4) on a SECRET level and on a walking-boss level
// whose lists bring a carrot bomber. It is the store the carrot boxes fetch their coins and
// gadgets from when they turn about there, so it is only scenery: one picture, drawn upright
// from its bottom edge so that it stands on the shelf; the spawner places and scales it.
#pragma once

#include "engine/core/template.h"

namespace secret_boxes_template {

// The picture of the stack (data/art/secret_boxes.svg) and its size in figure units (a cell
// radius is 0.8 of them): a little wider than a carrot and as high.
inline constexpr const char* kPicture = "secret_boxes";
inline constexpr float kWidth = 1.0f;
inline constexpr float kHeight = 0.85f;

engine::Template Template();

}  // namespace secret_boxes_template
