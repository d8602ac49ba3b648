/*
 * Turns the screen point into canvas units once, tests it against the canvas's graphics in
 * visiting order, and appends the hits in reverse, so that the last one visited comes first.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/core/object.h"
#include "engine/input/pointer_event_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || canvas->screenSpace()) return nullptr;
  return canvas->worldCamera ? canvas->worldCamera.get() : Raycaster::eventCamera();
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  const Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  Vec2 point;
  if (!canvas->ScreenToCanvas(data.position, point)) return;

  struct Hit {
    Graphic* graphic;
    int depth;
  };
  std::vector<Hit> hits;
  int depth = 0;
  canvas->VisitGraphics([&](Graphic& g, const Affine& toCanvas, const Rect& rect) {
    // Counted before the target test, so a graphic that takes no hits still uses up a depth and
    // depths match the visiting order.
    const int at = depth++;
    if (!g.raycastTarget) return;
    Vec2 local;
    if (!ui_geometry::Unproject(toCanvas, point, local)) return;  // scaled to nothing
    if (g.IsRaycastLocationValid(local, rect)) hits.push_back({&g, at});
  });

  // Results already in the list keep their places: with 2 there and 3 hits here, the new indices
  // are 2, 3 and 4, the topmost hit getting 2.
  int index = static_cast<int>(results.size());
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    RaycastResult r;
    r.gameObject = &it->graphic->object();
    r.module = this;
    r.sortingOrder = canvas->sortingOrder;
    r.depth = it->depth;
    r.index = index++;
    r.screenPosition = data.position;
    r.worldPosition = {point, 0};
    results.push_back(r);
  }
}

}  // namespace engine
