/*
 * Both conversions rest on pixelSize() and measure from the middle of the screen, where the
 * camera's position lies. Callbacks are kept under increasing ids, so removing one leaves the
 * other ids valid.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::main() {
  World* world = World::Current();
  return world ? world->FindFirst<Camera>() : nullptr;
}

// With orthographicSize 3.2 and 720 pixels this is 6.4 / 720, about 0.0089. It is 0 for a screen
// without height, which WorldToScreenPoint tests before dividing.
float Camera::pixelSize() const {
  return Screen::height() > 0 ? orthographicSize * 2 / static_cast<float>(Screen::height()) : 0;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Vec3 at = transform().position();
  const float px = pixelSize();
  return {at.x + (screen.x - Screen::width() * 0.5f) * px,
          at.y + (screen.y - Screen::height() * 0.5f) * px, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 at = transform().position();
  const float px = pixelSize();
  if (px <= 0) return {};
  return {(world.x - at.x) / px + Screen::width() * 0.5f,
          (world.y - at.y) / px + Screen::height() * 0.5f};
}

Camera::CallbackId Camera::AddAfterRender(Callback callback) {
  afterRender_.emplace_back(nextId_, std::move(callback));
  return nextId_++;
}

void Camera::RemoveAfterRender(CallbackId id) {
  std::erase_if(afterRender_, [id](const auto& entry) { return entry.first == id; });
}

void Camera::RunAfterRender() {
  // Copy: a callback may add or remove callbacks.
  auto callbacks = afterRender_;
  // Each copied entry is looked up in the live list first, so one removed by an earlier callback
  // is skipped; one added now waits for the next run.
  for (auto& [id, callback] : callbacks)
    if (std::any_of(afterRender_.begin(), afterRender_.end(),
                    [id = id](const auto& e) { return e.first == id; }))
      callback();
}

}  // namespace engine
