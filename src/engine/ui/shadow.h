// A soft shadow under an image: the image's shape, offset by `effectDistance`, in
// `effectColor`, its edge fading out over `softness` (all in canvas units). An image draws the
// shadow of the shadow component on its object, before itself.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.35f};
  Vec2 effectDistance{0, -8};
  float softness = 16;
};

}  // namespace engine
