/*
 * Drives input once per frame through a static step that the world calls. Active systems sit in
 * one shared list in order of activation, and only the front one processes. A frame gathers the
 * enabled modules on the object, updates them all, settles which is current and lets that one
 * process. Selection changes and raycast sorting are services that can be called on the system
 * separately. Objects and modules are held through handles, since handlers may destroy them at any
 * time.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/core/component_cast.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/base_input_module.h"
#include "engine/input/event_handlers.h"
#include "engine/input/execute_events.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/raycaster.h"

namespace engine {

std::vector<Ref<EventSystem>>& EventSystem::Systems() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

EventSystem* EventSystem::current() {
  auto& systems = Systems();
  // Drops handles whose system is gone, so the front entry is live and the next system in line
  // takes over.
  std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
  return systems.empty() ? nullptr : systems.front().get();
}

void EventSystem::RunCurrent() {
  // The installed step outlives a system that leaves, so finding no current one is a normal case.
  if (EventSystem* es = current()) es->ProcessFrame();
}

void EventSystem::OnActivate() {
  auto& systems = Systems();
  // Activating again while listed keeps the system's earlier place instead of adding a duplicate.
  if (std::none_of(systems.begin(), systems.end(), [this](const auto& s) { return s == this; }))
    systems.emplace_back(this);
  world().SetInputStep(&EventSystem::RunCurrent);
}

void EventSystem::OnDeactivate() {
  Leave();
}

void EventSystem::OnRemove() {
  Leave();
}

void EventSystem::Leave() {
  if (BaseInputModule* m = currentModule_.get()) m->DeactivateModule();
  currentModule_.reset();
  std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s == this; });
}

void EventSystem::SetSelectedGameObject(Object* selection, BaseEventData* data) {
  if (selecting_) {
    LogWarning("Attempting to select an object while already selecting one");
    return;
  }
  // Selecting the same object again sends no events.
  if (selected_.get() == selection) return;
  if (!data) {
    if (!selectionData_) selectionData_ = std::make_unique<BaseEventData>(this);
    selectionData_->Reset();
    data = selectionData_.get();
  }
  // While this is set, a handler that tries to change the selection is refused with a warning.
  // `selected_` changes between the two events, so OnDeselect still sees the old selection and
  // OnSelect the new one.
  selecting_ = true;
  ExecuteEvents::Execute(selected_.get(), *data, &DeselectHandler::OnDeselect);
  selected_ = selection;
  ExecuteEvents::Execute(selected_.get(), *data, &SelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
  results.clear();
  std::vector<Raycaster*> raycasters = Raycaster::All();
  std::stable_sort(raycasters.begin(), raycasters.end(),
                   [](Raycaster* a, Raycaster* b) { return a->priority() < b->priority(); });
  for (Raycaster* r : raycasters)
    if (r->isActiveAndEnabled()) r->Raycast(data, results);
  // Hits of raycasters of the same kind mix by their canvas order and distance; each
  // raycaster's own order stays as it gave it.
  std::stable_sort(results.begin(), results.end(),
                   [](const RaycastResult& a, const RaycastResult& b) {
                     const Raycaster* ma = a.module.get();
                     const Raycaster* mb = b.module.get();
                     const int pa = ma ? ma->priority() : 0;
                     const int pb = mb ? mb->priority() : 0;
                     // Lower priority values come first, and a hit without a live raycaster counts
                     // as 0. Between different raycasters of equal priority, the higher sorting
                     // order wins, then the greater depth, then the shorter distance: order 5
                     // beats order 2 even when it is farther away.
                     if (pa != pb) return pa < pb;
                     if (ma == mb) return a.index < b.index;
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                     if (a.depth != b.depth) return a.depth > b.depth;
                     return a.distance < b.distance;
                   });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  BaseInputModule* m = currentModule_.get();
  return m && m->IsPointerOverGameObject(pointerId);
}

void EventSystem::ChangeModule(BaseInputModule* module) {
  if (currentModule_.get() == module) return;
  if (BaseInputModule* old = currentModule_.get()) old->DeactivateModule();
  // The old module is deactivated before the new one activates, and `currentModule_` still names
  // the old one during both calls.
  if (module) module->ActivateModule();
  currentModule_ = module;
}

void EventSystem::ProcessFrame() {
  if (current() != this || !isActiveAndEnabled()) return;
  std::vector<Ref<BaseInputModule>>& refs = frameModules_;
  refs.clear();
  for (const auto& c : object().components())
    if (auto* m = ComponentCast<BaseInputModule>(c.get()); m && m->isActiveAndEnabled())
      refs.emplace_back(m);
  // A current module that was disabled or left the object is deactivated here, before it could
  // process this frame.
  if (BaseInputModule* m = currentModule_.get();
      m && std::none_of(refs.begin(), refs.end(), [m](const auto& r) { return r.get() == m; }))
    ChangeModule(nullptr);

  for (const auto& r : refs)
    if (BaseInputModule* m = r.get()) m->UpdateModule();

  bool chosen = false;
  // Component order decides: the first supported module that wants to activate wins, even over the
  // current one.
  for (const auto& r : refs) {
    BaseInputModule* m = r.get();
    if (m && m->IsModuleSupported() && m->ShouldActivateModule()) {
      ChangeModule(m);
      chosen = true;
      break;
    }
  }
  // When no module asks to activate, the current one stays; only if there is none does the first
  // supported module step in.
  if (!chosen && !currentModule_) {
    for (const auto& r : refs) {
      BaseInputModule* m = r.get();
      if (m && m->IsModuleSupported()) {
        ChangeModule(m);
        break;
      }
    }
  }
  // The module also processes the frame in which it took over, so no press is lost then.
  if (BaseInputModule* m = currentModule_.get()) m->Process();
}

}  // namespace engine
