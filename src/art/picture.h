// What the art hands to a renderer: a rasterised picture (one texture) and the place of a named
// drawing inside one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.h"

// One texture: rows from the top, four bytes a pixel (red, green, blue, alpha), alpha not
// premultiplied.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// A drawing inside a texture: the texture's name and the drawing's rectangle in texture
// coordinates (origin at the lower-left, v up, 0 to 1). A sprite shows it with the material's
// texture offset = (uv.x, uv.y) and texture scale = (uv.width, uv.height).
struct ArtRegion {
  std::string texture;
  engine::Rect uv{0, 0, 1, 1};
};
