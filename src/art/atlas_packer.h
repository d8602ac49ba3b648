// Places rectangles of pixels side by side in rows (tallest first), as a texture atlas of
// drawings, with a gap between them so that filtering never bleeds one drawing into the next.
// Also works out how a block of drawings and its copies at given texture offsets (the looks
// that the battle switches by moving a texture offset) share one texture.
#pragma once

#include <vector>

#include "engine/math/vec.h"

class AtlasPacker {
 public:
  struct Place {
    int x = 0, y = 0;  // pixels from the top-left
    int width = 0, height = 0;
  };

  // Packs rectangles (width, height in pixels) with `gap` pixels around each, in rows no wider
  // than `maxWidth` (wider rectangles get a row of their own). Answers one place per input, in
  // input order; `width` and `height` receive the size of the whole.
  static std::vector<Place> Pack(const std::vector<Place>& sizes, int gap, int maxWidth, int& width,
                                 int& height);

  // The largest share (u, v) of a texture that a block may take so that the block and its
  // copies moved by each of `offsets` (texture units; the block itself is offset zero) all lie
  // inside the texture without overlapping. (1, 1) without offsets; zero when no share fits.
  static engine::Vec2 BlockShare(const std::vector<engine::Vec2>& offsets);
  // Where the block's lower-left corner lies (texture units) for those offsets.
  static engine::Vec2 BlockOrigin(const std::vector<engine::Vec2>& offsets);
};
