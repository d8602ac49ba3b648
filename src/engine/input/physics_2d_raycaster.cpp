/*
 * Turns the pointer's screen position into a world point, collects the colliders that overlap it
 * and appends them sorted by z. The local list keeps the sort away from results already in the
 * output.
 */
#include "engine/input/physics_2d_raycaster.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/collider_2d.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/camera.h"

namespace engine {

void Physics2DRaycaster::Raycast(const PointerEventData& data,
                                 std::vector<RaycastResult>& results) {
  const Camera* camera = eventCamera();
  const Vec3 point =
      camera ? camera->ScreenToWorldPoint(data.position) : Input::ScreenToWorld(data.position);
  const float cameraZ = camera ? camera->transform().position().z : 0;

  struct Hit {
    Collider2D* collider;
    float z;
  };
  std::vector<Hit> hits;
  for (Collider2D* c : world().FindAll<Collider2D>()) {
    const int layer = c->object().layer;
    // Layers outside 0 to 31 skip the mask test, as shifting by them would be undefined.
    if (layer >= 0 && layer < 32 && !(eventMask & (1u << layer))) continue;
    if (c->OverlapPoint(point.xy())) hits.push_back({c, c->transform().position().z});
  }
  // FindAll answers in creation order; the stable sort keeps it for equal z.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.z < b.z; });

  // Numbering continues from the hits already in the list: with 3 present, the first new one gets
  // index 3.
  int index = static_cast<int>(results.size());
  for (const Hit& h : hits) {
    RaycastResult r;
    r.gameObject = &h.collider->object();
    r.module = this;
    r.distance = h.z - cameraZ;
    r.index = index++;
    r.worldPosition = {point.xy(), h.z};
    r.screenPosition = data.position;
    results.push_back(r);
  }
}

}  // namespace engine
