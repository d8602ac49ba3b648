// The battle camera's own behaviour: its shake and its after-render drawing hook.
//
// The one registered battle camera (`_this`) stands at (0, 0, -10). `Shake(time)` makes it
// wobble vertically at 100 radians per second with a height that falls linearly to nothing
// over `time` seconds; a new shake replaces the one running. After the camera has drawn each
// frame it runs the callbacks of `onAfterRenderCallback` in the order they were added: the
// fighters draw their aim lines there.
//
// The callback list lives for the process, so an entry that draws for a battle object names
// that object as its owner and is dropped once the owner is gone; an entry can also be taken
// out by the id it was given.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"

// A multicast list of parameterless callbacks.
class AfterRenderCallbacks {
 public:
  using DeferredResultDelegate = std::function<void()>;

  using Id = int;
  // Adds a callback; with an owner it is dropped once the owner has been removed.
  Id Add(DeferredResultDelegate callback, engine::Ref<engine::Component> owner = {});
  void Remove(Id id);
  // Runs every callback in the order added (dropping those whose owner is gone).
  void Invoke();
  bool empty() const { return entries_.empty(); }
  int size() const { return static_cast<int>(entries_.size()); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Id id;
    DeferredResultDelegate callback;
    bool owned;
    engine::Ref<engine::Component> owner;
  };
  std::vector<Entry> entries_;
  Id nextId_ = 1;
};

class CameraDebug : public engine::Component {
 public:
  using DeferredResultDelegate = AfterRenderCallbacks::DeferredResultDelegate;

  // Remaining shake time in seconds.
  float _shakeTime = 0;
  // Shake height in world units.
  float shakeAmplitude = 0.1f;

  static inline AfterRenderCallbacks onAfterRenderCallback;
  // The registered battle camera; none while no battle camera exists.
  static inline engine::Ref<CameraDebug> _this;

  // A shake of the registered camera; nothing while none is registered.
  static void Shake(float time);
  static void Shake() { Shake(0.5f); }

  void OnCreate() override;
  void OnRemove() override;
  void Tick() override;
  // The camera's after-render step.
  void OnAfterRender();

 private:
  engine::Ref<engine::Camera> camera_;
  engine::Camera::CallbackId afterRenderId_ = 0;
};
