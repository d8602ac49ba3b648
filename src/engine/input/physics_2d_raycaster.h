// The world-collider raycaster: finds the 2D colliders under a pointer, through the event
// camera. The nearest collider comes first: smaller z is nearer; at equal z the one made
// first. Only enabled colliders on active objects whose layer is in `eventMask` count.
#pragma once

#include "engine/input/raycaster.h"

namespace engine {

class Physics2DRaycaster : public Raycaster {
 public:
  // Bit n lets objects of layer n be hit.
  unsigned eventMask = ~0u;

  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  int priority() const override { return kWorldPriority; }
};

}  // namespace engine
