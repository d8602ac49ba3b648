// The data every event carries: the event system that sends it and whether a handler has
// used it.
#pragma once

#include "engine/core/handle.h"

namespace engine {

class BaseInputModule;
class EventSystem;
class Object;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem);
  virtual ~BaseEventData() = default;

  bool used() const { return used_; }
  void Use() { used_ = true; }
  // Makes the data fresh for another frame's events.
  virtual void Reset() { used_ = false; }

  EventSystem* eventSystem() const;
  BaseInputModule* currentInputModule() const;
  Object* selectedObject() const;

 private:
  Ref<EventSystem> eventSystem_;
  bool used_ = false;
};

}  // namespace engine
