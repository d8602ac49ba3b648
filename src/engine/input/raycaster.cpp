/*
 * Keeps the active raycasters in one shared list of handles, filled on activation and emptied on
 * deactivation or removal. Handles that have gone empty are dropped when the list is read or an
 * entry is taken out.
 */
#include "engine/input/raycaster.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

std::vector<Ref<Raycaster>>& Raycaster::Registry() {
  static std::vector<Ref<Raycaster>> registry;
  return registry;
}

std::vector<Raycaster*> Raycaster::All() {
  auto& registry = Registry();
  std::erase_if(registry, [](const Ref<Raycaster>& r) { return !r; });
  std::vector<Raycaster*> out;
  out.reserve(registry.size());
  for (const Ref<Raycaster>& r : registry) out.push_back(r.get());
  return out;
}

Camera* Raycaster::eventCamera() const {
  // A camera on this object that is disabled or inactive gives way to the main camera.
  if (Camera* own = GetComponent<Camera>(); own && own->isActiveAndEnabled()) return own;
  return Camera::main();
}

void Raycaster::OnActivate() {
  auto& registry = Registry();
  // Repeated activation must not add a second entry, or `All` would return this raycaster twice.
  if (std::none_of(registry.begin(), registry.end(), [this](const auto& r) { return r == this; }))
    registry.emplace_back(this);
}

void Raycaster::OnDeactivate() {
  Unregister();
}

void Raycaster::OnRemove() {
  Unregister();
}

void Raycaster::Unregister() {
  std::erase_if(Registry(), [this](const Ref<Raycaster>& r) { return !r || r == this; });
}

}  // namespace engine
