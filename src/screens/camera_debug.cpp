/*
 * Runs a list of callbacks after the camera draws, and moves the camera for a shake. OnCreate
 * registers the component in _this and hooks it to the engine camera on the same object; OnRemove
 * undoes both. Shake only sets the remaining time, which Tick counts down and turns into an
 * offset.
 */
#include "screens/camera_debug.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace {

const engine::Vec3 kRestPosition{0, 0, -10};
constexpr float kShakeFrequency = 100;  // radians per second

}  // namespace

AfterRenderCallbacks::Id AfterRenderCallbacks::Add(DeferredResultDelegate callback,
                                                   engine::Ref<engine::Component> owner) {
  // A removed owner's Ref reads as empty, just like no owner at all; this flag tells them apart.
  const bool owned = static_cast<bool>(owner);
  entries_.push_back({nextId_, std::move(callback), owned, owner});
  return nextId_++;
}

void AfterRenderCallbacks::Remove(Id id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void AfterRenderCallbacks::Invoke() {
  std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
  // A copy: a callback may add or remove entries.
  const std::vector<Entry> entries = entries_;
  for (const Entry& e : entries) {
    // Checked against the live list, so an entry removed by an earlier callback is skipped; one
    // added meanwhile waits for the next Invoke.
    const bool stillThere =
        std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
    if (stillThere && (!e.owned || e.owner) && e.callback) e.callback();
  }
}

void CameraDebug::Shake(float time) {
  if (CameraDebug* camera = _this.get()) camera->_shakeTime = time;
}

void CameraDebug::OnCreate() {
  _this = this;
  if (auto* camera = object().GetComponent<engine::Camera>()) {
    camera_ = camera;
    afterRenderId_ = camera->AddAfterRender([this] { OnAfterRender(); });
  }
}

void CameraDebug::OnRemove() {
  // Another camera may have registered since; its entry must stay.
  if (_this.get() == this) _this.reset();
  if (engine::Camera* camera = camera_.get()) camera->RemoveAfterRender(afterRenderId_);
}

void CameraDebug::Tick() {
  if (_shakeTime < 0) return;
  _shakeTime -= time().deltaTime;
  const float t = _shakeTime;
  if (t <= 0) {
    transform().SetPosition(kRestPosition);
    return;
  }
  // At the default amplitude, 0.25 s before the end the offset is at most 0.1 * 0.25 = 0.025
  // units.
  transform().SetPosition(kRestPosition +
                          transform().up() * (shakeAmplitude * std::sin(kShakeFrequency * t) * t));
}

void CameraDebug::OnAfterRender() {
  if (!onAfterRenderCallback.empty()) onAfterRenderCallback.Invoke();
}
