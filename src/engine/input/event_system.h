// The event system of a scene: it owns the choice of input module, the current selection and
// the raycast of all raycasters, and runs the active module at the start of every frame (it
// installs the world's input step when it becomes active).
//
// Several may exist (one per loaded scene); the first that became active is the current one
// and the only one that runs.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/base_event_data.h"
#include "engine/input/raycast_result.h"

namespace engine {

class BaseInputModule;
class PointerEventData;

class EventSystem : public Component {
 public:
  // The running event system, nullptr when none is active.
  static EventSystem* current();

  // Pixels a press must move before a drag begins.
  int pixelDragThreshold = 10;

  Object* currentSelectedGameObject() const { return selected_.get(); }
  bool alreadySelecting() const { return selecting_; }
  // Deselects the old selection and selects `selection` (nullptr: none), with their events.
  void SetSelectedGameObject(Object* selection, BaseEventData* data = nullptr);

  BaseInputModule* currentInputModule() const { return currentModule_.get(); }

  // The hits of every registered raycaster under `data.position`, sorted: UI before the world,
  // nearest first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // Whether the pointer (the left mouse button's when -1) is over an object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // One frame of input: updates the modules, picks the active one and lets it process.
  void ProcessFrame();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnRemove() override;

 private:
  static std::vector<Ref<EventSystem>>& Systems();
  static void RunCurrent();
  void ChangeModule(BaseInputModule* module);
  void Leave();

  Ref<Object> selected_;
  Ref<BaseInputModule> currentModule_;
  bool selecting_ = false;
  std::unique_ptr<BaseEventData> selectionData_;
  // The modules of the frame being processed (kept to spare a list a frame).
  std::vector<Ref<BaseInputModule>> frameModules_;
};

}  // namespace engine
