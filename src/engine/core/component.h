// The base of every behaviour attached to a scene object.
//
// Hooks, in the order the world runs them:
//  - OnCreate: once, when the component is made (also on an inactive object); inside a
//    template or scene build, after the whole tree exists.
//  - OnActivate / OnDeactivate: each time the component becomes active and enabled on an
//    active object, and each time it stops being so.
//  - OnFirstFrame: once, before the first Tick of the first frame in which it is active.
//  - PhysicsTick (every fixed step), Tick (every frame), LateTick (after every Tick).
//  - OnRemove: once, when it is destroyed (its object destroyed or its scene unloaded).
//  - OnAppPause(paused), OnAppQuit: application events.
// Routines and delayed calls belong to the component and are dropped with it; routines also
// stop when the object becomes inactive.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/scene_memory.h"
#include "engine/core/time.h"

namespace engine {

class Object;
class Transform;
class World;

class Component {
 public:
  MF_SCENE_MEMORY
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const FrameTime& time() const { return *time_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not removed.
  bool isActiveAndEnabled() const;
  bool removed() const { return removed_; }
  HandleId handleId() const { return handle_; }

  template <class T>
  T* GetComponent() const;

  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnFirstFrame() {}
  // The base's own empty steps tell the world that the component's class has no such step,
  // and the world stops calling it (an override never calls them).
  virtual void PhysicsTick() { emptyStep_ = true; }
  virtual void Tick() { emptyStep_ = true; }
  virtual void LateTick() { emptyStep_ = true; }
  virtual void OnRemove() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  // Starts a coroutine (it runs at once up to its first wait).
  RoutineId StartRoutine(Routine routine);
  // Starts a step function, called once per frame until it answers true.
  RoutineId StartRoutine(std::function<bool()> step);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRunning(RoutineId id) const;

  // Calls `fn` after `seconds` of scaled time; with `repeatSeconds` > 0, again every
  // `repeatSeconds` after that.
  void Invoke(float seconds, std::function<void()> fn, float repeatSeconds = 0);
  void CancelInvokes();
  bool IsInvoking() const { return !invokes_.empty(); }

 private:
  friend class World;
  friend class Object;

  struct RoutineSlot {
    RoutineId id;
    Routine routine;
    std::function<bool()> step;
  };
  struct DelayedCall {
    float due;
    float repeat;
    std::function<void()> fn;
    int id;
  };

  void StepRoutines();
  void RunDueInvokes(float now);

  Object* object_ = nullptr;
  const FrameTime* time_ = nullptr;  // its world's clock
  HandleId handle_;
  std::uint64_t sequence_ = 0;  // creation order
  bool enabled_ = true;
  bool created_ = false;  // OnCreate has run
  bool active_ = false;   // between OnActivate and OnDeactivate
  bool started_ = false;  // OnFirstFrame has run
  bool startQueued_ = false;
  bool removed_ = false;
  bool emptyStep_ = false;       // the last step called was the base's empty one
  std::uint8_t emptySteps_ = 0;  // the steps found to be the base's empty ones
  std::uint32_t slot_ = 0;       // its place in the world's list of components
  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  RoutineId nextRoutineId_ = 1;
  std::vector<DelayedCall> invokes_;
  int nextInvokeId_ = 1;
};

}  // namespace engine

#include "engine/core/object.h"

template <class T>
T* engine::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
