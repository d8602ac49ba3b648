// The root of a UI tree: it draws the graphics below it into the frame's draw list, in
// hierarchy order (a parent before its children, siblings in order, so later ones lie on
// top), and tells the graphic raycaster the same order.
//
// A screen-space canvas covers the screen: its rectangle is the screen size divided by
// `scaleFactor` (the game's canvas scaler sets the factor to screen height / 1280, so the
// canvas is 1280 units high), and it is drawn in screen pixels over the world. Canvases with a
// higher `sortingOrder` are drawn later (on top) and hit first. A world-space canvas is drawn
// in the world at its object's transform, in world units. A canvas under another canvas is
// part of its parent's tree and draws nothing of its own.
#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/math/affine.h"
#include "engine/math/vec.h"
#include "engine/render/renderable.h"

namespace engine {

class Camera;
class Graphic;

class Canvas : public Renderable {
 public:
  enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Screen pixels per canvas unit (screen-space canvases).
  float scaleFactor = 1;
  // Sprite pixels per canvas unit at a scale of 1; kept for the pictures' sizes.
  float referencePixelsPerUnit = 100;
  int sortingOrder = 0;
  Ref<Camera> worldCamera;

  void OnCreate() override;
  void Draw(DrawList& list) override;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  bool screenSpace() const { return renderMode != RenderMode::WorldSpace; }
  // The canvas's own rectangle in canvas units, relative to its pivot.
  Rect rect() const;
  // From canvas units (origin at the lower-left of the canvas) to the draw list's units:
  // screen pixels, or world units for a world-space canvas.
  Affine CanvasToTarget() const;
  // The canvas point under a screen point; false when there is none.
  bool ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const;

  // Every graphic that draws, in draw order, with the matrix from its rectangle's units to
  // canvas units and its rectangle.
  using GraphicVisitor = std::function<void(Graphic&, const Affine& toCanvas, const Rect& rect)>;
  void VisitGraphics(const GraphicVisitor& visit) const;
};

}  // namespace engine
