// The UI's raycaster, on a canvas's object: it finds the graphics of that canvas under a
// screen point, the one drawn last (topmost by hierarchy order) first. Only graphics that are
// shown, enabled and raycast targets count, and each may refuse points of its rectangle.
// UI hits come before any world collider, so the UI takes a press before the battlefield.
#pragma once

#include "engine/input/raycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Raycaster {
 public:
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  int priority() const override { return kUiPriority; }
  // Screen-space canvases need no camera.
  Camera* eventCamera() const override;
};

}  // namespace engine
