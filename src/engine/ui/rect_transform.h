// The rectangle of a UI object, placed inside its parent's rectangle.
//
// Two anchors (0..1 fractions of the parent's rectangle, lower-left and upper-right) mark a
// reference area in the parent; the size is that area's size plus `sizeDelta`, and the pivot
// (a 0..1 point of this rectangle) sits at `anchoredPosition` from the anchors' point that the
// pivot picks. Anchors that coincide make a fixed-size rectangle at a point of the parent;
// anchors at 0 and 1 stretch it with the parent. The object's transform adds its scale and
// z rotation about the pivot (the popups scale in this way).
//
// Units are the canvas's (1280 to the screen height under the game's canvas scaler); a root
// canvas has the whole screen as its rectangle.
#pragma once

#include "engine/core/component.h"
#include "engine/math/affine.h"
#include "engine/math/vec.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // Sets both anchors to one point of the parent.
  void SetAnchors(Vec2 point) { anchorMin = anchorMax = point; }
  // Fills the parent, `inset` canvas units in from each of its edges.
  void Stretch(float inset = 0);
  // The lower-left and upper-right corners' offsets from their anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  // The rectangle in its own units, relative to the pivot.
  Rect rect() const;
  // From this rectangle's units to its root canvas's units (origin at the canvas's lower-left).
  Affine LocalToCanvas() const;
  // The rectangle's bounds in canvas units and in screen pixels.
  Rect canvasRect() const;
  Rect screenRect() const;
  // The point of this rectangle's units under a screen point; false when none can be found
  // (no canvas, or a collapsed transform).
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
  // The root canvas above (or on) this object; nullptr outside any canvas.
  Canvas* rootCanvas() const;

  // The rectangle this one gets inside a parent rectangle, relative to its pivot.
  Rect RectIn(const Rect& parentRect) const;
  // From this rectangle's units to its parent rectangle's units.
  Affine LocalMatrixIn(const Rect& parentRect) const;

  // The rectangle and the matrix into canvas units that an object's children are placed in,
  // with or without a rect transform of its own.
  static void Frame(const Object& object, Rect& rect, Affine& toCanvas);
};

}  // namespace engine
