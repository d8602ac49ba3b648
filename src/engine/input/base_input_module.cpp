/*
 * Shared helpers for input modules, chiefly the bookkeeping of which objects a pointer is inside.
 * The pointer data carries that state between calls: `pointerEnter` is the innermost entered
 * object and `hovered` lists the entered chain. Moving the pointer sends exits first, then enters,
 * and leaves shared ancestors alone.
 */
#include "engine/input/base_input_module.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/execute_events.h"
#include "engine/input/pointer_event_data.h"

namespace engine {

bool BaseInputModule::ShouldActivateModule() {
  return enabled() && object().activeInHierarchy();
}

std::string BaseInputModule::ToString() const {
  return "Input module";
}

EventSystem* BaseInputModule::eventSystem() const {
  return GetComponent<EventSystem>();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& r : candidates)
    if (r.object()) return r;
  return {};
}

Object* BaseInputModule::FindCommonRoot(Object* a, Object* b) {
  if (!a || !b) return nullptr;
  for (Object* x = a; x; x = x->parent())
    for (Object* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, Object* newEnterTarget) {
  using namespace ExecuteEvents;
  // With no live entered object to compare against, everything still listed as hovered gets its
  // exit, and a new target is then entered along its whole parent chain.
  if (!newEnterTarget || !data.pointerEnter) {
    // Iterates over a copy, so a handler that changes `hovered` cannot invalidate the loop.
    for (const Ref<Object>& h : std::vector<Ref<Object>>(data.hovered))
      Execute(h.get(), data, &PointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnterTarget) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.get() == newEnterTarget) return;

  Ref<Object> target = newEnterTarget;
  Ref<Object> commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnterTarget);
  if (Object* old = data.pointerEnter.get()) {
    // The chain is collected before any event goes out, because an exit handler may destroy or
    // reparent objects. Moving from A/B to its sibling A/C exits B and enters C, while A hears
    // nothing.
    std::vector<Ref<Object>> leaving;
    for (Object* o = old; o && o != commonRoot.get(); o = o->parent()) leaving.emplace_back(o);
    for (const Ref<Object>& o : leaving) {
      Execute(o.get(), data, &PointerExitHandler::OnPointerExit);
      std::erase_if(data.hovered, [&](const Ref<Object>& h) { return !h || h == o.get(); });
    }
  }
  data.pointerEnter = target;
  std::vector<Ref<Object>> entering;
  for (Object* o = target.get(); o && o != commonRoot.get(); o = o->parent())
    entering.emplace_back(o);
  for (const Ref<Object>& o : entering) {
    if (!o) continue;
    Execute(o.get(), data, &PointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(o);
  }
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!baseEventData_) baseEventData_ = std::make_unique<BaseEventData>(eventSystem());
  baseEventData_->Reset();
  return *baseEventData_;
}

}  // namespace engine
