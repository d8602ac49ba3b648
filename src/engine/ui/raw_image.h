// A texture shown whole over its rectangle, or the part of it that `uvRect` picks (uvs
// outside 0..1 repeat the texture), tinted by its colour. Material parameters go to the
// draw list as they are.
#pragma once

#include <map>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  std::string texture;
  Rect uvRect{0, 0, 1, 1};
  std::map<std::string, float> materialFloats;

  void Populate(const UiDrawContext& ctx) const override;
};

}  // namespace engine
