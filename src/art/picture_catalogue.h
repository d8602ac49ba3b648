// The pictures that are not figures: backgrounds, shelf tiles, sheets whose cells the battle
// picks by texture offset (blasts, fire, the bags), speech bubbles, comic words and small
// effects, by the texture names the battle's templates use ("fertilizer", "shelf_location1",
// "comics_pow", "buble_4", ...). Each is one whole SVG document drawn at `size` world units (at the
// screen's pixels per unit, times `pixelScale`); a picture with an `atlas` shares that texture with
// the others of the same atlas, the rest get a texture of their own named after the picture, so
// that texture offsets and scales address its cells.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vec.h"

struct PictureEntry {
  std::string name;
  std::string file;  // under data/art/
  engine::Vec2 size;
  std::string atlas;  // empty: a texture of its own
  float pixelScale = 1;
};

class PictureCatalogue {
 public:
  static const std::vector<PictureEntry>& all();
  static const PictureEntry* Find(const std::string& name);
};
