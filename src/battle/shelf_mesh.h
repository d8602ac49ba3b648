// The visible strip of a shelf: 2 x width quads side by side, each showing one tile of the
// shelf atlas, upright or mirrored at random. The end caps are 1.2 quads wide and overhang
// the shelf by 0.2 quad widths at each end.
//
// Local coordinates: x from -0.5 to 0.5 over the shelf, y from 0 to 1; the shelf object's
// scale stretches them over the shelf's cells and 0.8 cell heights.
//
// The atlas has two rows. Upper half (v 0.5 to 1): cap tile P at u 0 to 0.375, middle tiles 0
// and 1 at u 0.375 to 0.6875 and 0.6875 to 1. Lower half (v 0 to 0.5): middle tiles 2 and 3
// at u 0 to 0.3125 and 0.3125 to 0.625, cap tile Q at u 0.625 to 1.
#pragma once

#include <functional>

#include "engine/render/mesh.h"

class ShelfMesh {
 public:
  // A uniform draw in [0, 1].
  using Draw = std::function<float()>;

  // The mesh of a shelf of `width` cells; empty for a width of 0 or less. One draw picks each
  // cap's tile; two pick each middle quad's tile and whether it is mirrored.
  static engine::Mesh Build(int width, const Draw& draw);
  // The same with the shared random source.
  static engine::Mesh Build(int width);
};
