/*
 * Walks the object tree below a canvas and has each active graphic add its items to the draw list.
 * `Draw` fixes the depth and the canvas-to-target matrix, then `VisitGraphics` carries each
 * graphic's rectangle and matrix down the hierarchy. Screen-space and world-space canvases differ
 * only in how size, matrix and depth are found.
 */
#include "engine/ui/canvas.h"

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

Affine Scale(float s) {
  Affine a;
  a.m[0][0] = a.m[1][1] = s;
  return a;
}

void Visit(const Object& object, const Rect& rect, const Affine& toCanvas,
           const Canvas::GraphicVisitor& visit) {
  // By place: a visit that adds a component to the object must not move the list under us.
  const auto& components = object.components();
  // The count is taken once, so a component added during the visit waits for the next walk.
  for (size_t i = 0, n = components.size(); i < n; ++i)
    if (Graphic* g = ComponentCast<Graphic>(components[i].get()); g && g->isActiveAndEnabled())
      visit(*g, toCanvas, rect);
  for (Object* child : object.children()) {
    // An inactive child is skipped with its whole subtree. A child without a `RectTransform`
    // passes its parent's rectangle and matrix on unchanged.
    if (!child->activeInHierarchy()) continue;
    if (const RectTransform* rt = child->GetComponent<RectTransform>())
      Visit(*child, rt->RectIn(rect), toCanvas * rt->LocalMatrixIn(rect), visit);
    else
      Visit(*child, rect, toCanvas, visit);
  }
}

}  // namespace

void Canvas::OnCreate() {
  if (!GetComponent<RectTransform>()) object().AddComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
  for (const Object* o = object().parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // The walk goes on to the top, so the outermost canvas wins, not the nearest.
  for (const Object* o = object().parent(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

Rect Canvas::rect() const {
  if (screenSpace()) {
    // A scale of zero or less counts as 1, here and in both conversions, so they agree and never
    // divide by zero. A 720 by 1440 screen at 1.125 gives 640 by 1280 units, starting at (-320,
    // -640).
    const float s = scaleFactor > 0 ? scaleFactor : 1;
    const float w = static_cast<float>(Screen::width()) / s;
    const float h = static_cast<float>(Screen::height()) / s;
    return {-w / 2, -h / 2, w, h};
  }
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return {};
  const Vec2 size = rt->sizeDelta;
  return {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
}

Affine Canvas::CanvasToTarget() const {
  if (screenSpace()) return Scale(scaleFactor > 0 ? scaleFactor : 1);
  return transform().WorldMatrix();
}

bool Canvas::ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const {
  if (screenSpace()) {
    canvasPoint = screen / (scaleFactor > 0 ? scaleFactor : 1);
    return true;
  }
  // Without `worldCamera` the main camera is used; with neither, the answer is false and
  // `canvasPoint` stays untouched.
  const Camera* camera = worldCamera ? worldCamera.get() : Camera::main();
  if (!camera) return false;
  canvasPoint = transform().InverseTransformPoint(camera->ScreenToWorldPoint(screen)).xy();
  return true;
}

void Canvas::VisitGraphics(const GraphicVisitor& visit) const {
  if (!object().activeInHierarchy()) return;
  Rect rect;
  Affine toCanvas;
  RectTransform::Frame(object(), rect, toCanvas);
  Visit(object(), rect, toCanvas, visit);
}

void Canvas::Draw(DrawList& list) {
  // The root's walk already reaches graphics under nested canvases, so drawing here as well would
  // add them twice.
  if (!isRootCanvas()) return;
  UiDrawContext ctx;
  ctx.list = &list;
  ctx.screenSpace = screenSpace();
  // Screen items are drawn far to near as well: a higher order is nearer.
  ctx.z = ctx.screenSpace ? -static_cast<float>(sortingOrder) : transform().position().z;
  const Affine toTarget = CanvasToTarget();
  VisitGraphics([&](Graphic& g, const Affine& toCanvas, const Rect& rect) {
    // The right-hand matrix applies first: graphic units to canvas units, then canvas units to the
    // target.
    ctx.toTarget = toTarget * toCanvas;
    ctx.rect = rect;
    g.Populate(ctx);
  });
}

}  // namespace engine
