// A picture or a flat shape filling its rectangle: a texture from the art atlases (`sprite`,
// the part of it given by `uvRect`) or, without one, its colour alone; with round corners of
// `cornerRadius` canvas units, an optional gradient towards `topColor` at the top edge, and a
// soft shadow when its object has a `Shadow`.
//
// A filled image shows only `fillAmount` of itself: horizontally from the left (origin 0) or
// the right (1), vertically from the bottom (0) or the top (1), or as a pie from the bottom
// (0), right (1), top (2) or left (3) edge, clockwise unless `fillClockwise` is off. The
// press area is the whole rectangle, whatever is filled.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type : int { Simple = 0, Filled = 3 };
  enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial360 = 4 };

  std::string sprite;
  Rect uvRect{0, 0, 1, 1};
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  float cornerRadius = 0;
  std::optional<Color> topColor;

  void Populate(const UiDrawContext& ctx) const override;

 private:
  void PopulateShadow(const UiDrawContext& ctx, float radius) const;
};

}  // namespace engine
