/*
 * Builds a one-sprite scenery object from the picture and size constants in the header.
 */
#include "enemies/secret_boxes_template.h"

#include "engine/core/object.h"
#include "engine/render/renderable.h"

namespace secret_boxes_template {

engine::Template Template() {
  return {"SecretBoxes", [](engine::Object& root) {
            auto& picture = root.AddComponent<engine::SpriteRenderer>();
            picture.material.texture = kPicture;
            picture.size = {kWidth, kHeight};
            // Centred across and at the bottom edge, so the object's position is the foot of the
            // stack.
            picture.pivot = {0.5f, 0};
          }};
}

}  // namespace secret_boxes_template
