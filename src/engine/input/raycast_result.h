// One hit of a raycaster: the object under a screen point and where it stands in the order of
// hits (the event system sorts the hits of all raycasters; the first is what the pointer is
// over).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/math/vec.h"

namespace engine {

class Raycaster;

struct RaycastResult {
  Ref<Object> gameObject;
  Ref<Raycaster> module;
  // Distance from the camera; nearer hits come first.
  float distance = 0;
  // Canvas order of a UI hit (higher first); 0 for the world.
  int sortingOrder = 0;
  // Draw depth inside a canvas (deeper, i.e. drawn later, first).
  int depth = 0;
  // The position of the hit in its raycaster's own order.
  int index = 0;
  Vec3 worldPosition;
  Vec2 screenPosition;

  Object* object() const { return gameObject.get(); }
  bool isValid() const { return module.get_unchecked() != nullptr && gameObject.get(); }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
