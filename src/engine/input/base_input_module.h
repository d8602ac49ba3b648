// The base of the input modules: components on the event system's object that turn device
// input into events. Each frame the event system updates every module, picks the one that
// should be active and lets it process the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/base_event_data.h"
#include "engine/input/raycast_result.h"

namespace engine {

class EventSystem;
class PointerEventData;

class BaseInputModule : public Component {
 public:
  // Sends this frame's events.
  virtual void Process() = 0;
  // Whether the module wants to take over this frame; the base asks that it is enabled on an
  // active object.
  virtual bool ShouldActivateModule();
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  // Runs every frame on every module, active or not, before the choice.
  virtual void UpdateModule() {}
  virtual bool IsModuleSupported() { return true; }
  virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }
  virtual std::string ToString() const;

  // The event system on this object (nullptr when there is none).
  EventSystem* eventSystem() const;

 protected:
  // The first valid hit.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // The nearest object that both are in (either may be the other); nullptr when none.
  static Object* FindCommonRoot(Object* a, Object* b);
  // Moves the pointer's entered object to `newEnterTarget`: exit events to the objects it
  // leaves, enter events to the objects it comes into, up to their common parent.
  void HandlePointerExitAndEnter(PointerEventData& data, Object* newEnterTarget);
  BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> m_RaycastResultCache;

 private:
  std::unique_ptr<BaseEventData> baseEventData_;
};

}  // namespace engine
