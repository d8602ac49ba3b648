/*
 * Works out where UI rectangles lie by walking up the objects. Frame recurses to the root canvas,
 * or to the top of the hierarchy without one, then on the way back gives each level its rectangle
 * from the parent's and multiplies its matrix on. The rectangle, canvas and screen queries all
 * start from it. No result is cached, so changed anchors count at once, but each query costs a
 * walk up the parents.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

namespace {

Affine Translate(Vec2 by) {
  Affine a;
  a.t = {by, 0};
  return a;
}

// Takes all four corners, since a turned rectangle can have its extremes at any of them. Starting
// from the first corner keeps the origin out of the box.
Rect Bounds(const Affine& m, const Rect& r) {
  const Vec2 corners[4] = {
      {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
  Vec2 lo = m.Apply(Vec3(corners[0])).xy(), hi = lo;
  for (const Vec2& c : corners) {
    const Vec2 p = m.Apply(Vec3(c)).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({inset, inset}, {-inset, -inset});
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition - Vec2::Scale(sizeDelta, pivot);
}

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition + Vec2::Scale(sizeDelta, Vec2::one() - pivot);
}

// The size must be set first, as the position is derived from it. Min (10, 10) and max (-10, -10)
// with a centred pivot give size (-20, -20) and position (0, 0).
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  anchoredPosition = min + Vec2::Scale(sizeDelta, pivot);
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  const Vec2 parentSize{parentRect.width, parentRect.height};
  // Under a parent 400 wide, anchors 0 and 1 with sizeDelta -20 give width 380; with pivot 0.5, x
  // then starts at -190.
  const Vec2 size = Vec2::Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine RectTransform::LocalMatrixIn(const Rect& parentRect) const {
  const Vec2 parentMin{parentRect.x, parentRect.y};
  const Vec2 parentSize{parentRect.width, parentRect.height};
  const Vec2 areaMin = parentMin + Vec2::Scale(anchorMin, parentSize);
  const Vec2 areaSize = Vec2::Scale(anchorMax - anchorMin, parentSize);
  // Measured from the parent's pivot: with parent x -200, width 400, both anchors 0.5 and position
  // 30, the area starts at 0 and the pivot lands at 30.
  const Vec2 at = areaMin + Vec2::Scale(areaSize, pivot) + anchoredPosition;
  const Transform& t = transform();
  const float turn = t.localEulerAngles().z;
  // Compares the bits, not the value, so that only +0 takes the shortcut below; -0 goes through
  // the full calculation.
  if (std::bit_cast<std::uint32_t>(turn) != 0)
    return Affine::TRS({at, 0}, {0, 0, turn}, t.localScale());
  // Most of the UI is not turned: the same matrix as Affine::TRS makes for a turn of +0, without
  // working out the sines and cosines of nothing for every part of every visit.
  static const Affine unturned = Affine::TRS({0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  const Vec3 scale = t.localScale();
  const float s[3] = {scale.x, scale.y, scale.z};
  Affine a;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a.m[i][j] = unturned.m[i][j] * s[j];
  a.t = {at, 0};
  return a;
}

void RectTransform::Frame(const Object& object, Rect& rect, Affine& toCanvas) {
  if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
    rect = canvas->rect();
    toCanvas = canvas->screenSpace() ? Translate({-rect.x, -rect.y}) : Affine{};
    return;
  }
  Rect parentRect;
  Affine parentToCanvas;
  if (object.parent()) Frame(*object.parent(), parentRect, parentToCanvas);
  const RectTransform* own = object.GetComponent<RectTransform>();
  if (!own) {
    // A plain object passes its parent's rectangle on to its children.
    rect = parentRect;
    toCanvas = parentToCanvas;
    return;
  }
  rect = own->RectIn(parentRect);
  // Applies right to left: first into the parent's units, then from the parent's to the canvas's.
  toCanvas = parentToCanvas * own->LocalMatrixIn(parentRect);
}

Rect RectTransform::rect() const {
  Rect r;
  Affine m;
  Frame(object(), r, m);
  return r;
}

Affine RectTransform::LocalToCanvas() const {
  Rect r;
  Affine m;
  Frame(object(), r, m);
  return m;
}

Rect RectTransform::canvasRect() const {
  Rect r;
  Affine m;
  Frame(object(), r, m);
  return Bounds(m, r);
}

Rect RectTransform::screenRect() const {
  Rect r;
  Affine m;
  Frame(object(), r, m);
  const Canvas* canvas = rootCanvas();
  return Bounds(canvas ? canvas->CanvasToTarget() * m : m, r);
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  const Canvas* canvas = rootCanvas();
  Vec2 canvasPoint;
  if (!canvas || !canvas->ScreenToCanvas(screen, canvasPoint)) return false;
  return ui_geometry::Unproject(LocalToCanvas(), canvasPoint, local);
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // The walk goes on past the first canvas, so of nested canvases the one nearest the top wins.
  for (const Object* o = &object(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace engine
