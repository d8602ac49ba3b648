// A label: `text` in the game's font, `fontSize` canvas units high, placed in its rectangle
// by `alignment`, with a dark outline of `outline` times the font size (the look of text over
// pictures). With `wrap` the lines break at the rectangle's width (our own breaking for
// Chinese); without it the text stays on its lines and may run past the rectangle.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor : int {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float outline = 0;
  bool wrap = true;

  // The anchor as fractions of the rectangle: x 0 left .. 1 right, y 0 bottom .. 1 top.
  static Vec2 AlignmentPoint(TextAnchor anchor);

  void Populate(const UiDrawContext& ctx) const override;
};

}  // namespace engine
