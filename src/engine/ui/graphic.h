// The base of everything a canvas draws: images, raw images, texts and shapes. A graphic fills
// its object's rectangle; the canvas above asks it to add its items to the frame's draw list
// (`Populate`) in hierarchy order, and the graphic raycaster asks it whether a point inside
// its rectangle takes a press.
//
// `color` is the graphic's own colour; `tint` is the colour a control lays over it for its
// state (hover, press, disabled), so that a control never overwrites the colour it was given.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/affine.h"
#include "engine/math/vec.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class RectTransform;

// Where a graphic draws: the frame's list, the matrix from its rectangle's units to the list's
// units (screen pixels for a screen-space canvas), its rectangle, and its canvas's depth.
struct UiDrawContext {
  DrawList* list = nullptr;
  Affine toTarget;
  Rect rect;
  bool screenSpace = true;
  float z = 0;

  // Target units (pixels on the screen) that one unit of the rectangle spans.
  float pixelsPerUnit() const;
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  Color tint = Color::white();
  // False: presses pass through this graphic to whatever lies beneath.
  bool raycastTarget = true;

  // The colour it is drawn with: its own colour times the control's tint.
  Color drawnColor() const { return color * tint; }
  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object; nullptr outside any canvas.
  Canvas* canvas() const;

  // Gives the object a rectangle when it has none.
  void OnCreate() override;

  // Adds the graphic's items to `ctx.list`.
  virtual void Populate(const UiDrawContext& ctx) const = 0;
  // Whether a point of the rectangle (in its units) takes a press; the whole rectangle by
  // default.
  virtual bool IsRaycastLocationValid(Vec2 local, const Rect& rect) const {
    return rect.Contains(local);
  }

 protected:
  // An item of `kind` at the context's place, named after the object.
  DrawItem MakeItem(const UiDrawContext& ctx, DrawItem::Kind kind) const;
};

}  // namespace engine
