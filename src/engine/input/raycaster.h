// The base of the raycasters: components that find the objects under a screen point. A
// raycaster is registered while it is active; the event system asks every registered one and
// sorts the hits: raycasters with a lower `priority()` first (the UI's graphics before the
// world's colliders), and inside that the order of the hits themselves.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/raycast_result.h"

namespace engine {

class Camera;
class PointerEventData;

class Raycaster : public Component {
 public:
  // Priorities of the two kinds of raycasters the game has.
  static constexpr int kUiPriority = 0;
  static constexpr int kWorldPriority = 100;

  // Appends the hits under `data.position` to `results`, nearest first.
  virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
  virtual int priority() const = 0;
  // The camera that turns screen points into this raycaster's space (the one on this object,
  // else the main camera); nullptr when there is none.
  virtual Camera* eventCamera() const;

  // The registered raycasters, in the order they became active.
  static std::vector<Raycaster*> All();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemove() override;

 private:
  static std::vector<Ref<Raycaster>>& Registry();
  void Unregister();
};

}  // namespace engine
