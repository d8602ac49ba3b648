// Dispatch of events to handler components.
//
// `Execute(target, data, &Handler::OnX)` calls OnX on every enabled handler component of the
// target object and answers whether there was one. Handlers on an object that is no longer
// active still hear the events sent to it by name (the pointer-up of a press whose target was
// hidden, the exit of an entered object), so a press always ends where it began.
// `ExecuteHierarchy` tries the target, then its parents, and stops at the first object that
// handled the event; `GetEventHandler` finds that object without sending anything.
//
// A handler may destroy objects or components while it runs; the dispatch holds handles and
// skips whatever was removed in the meantime.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine::ExecuteEvents {

namespace detail {

template <class Handler>
Handler* AsHandler(Component* c) {
  return c && !c->removed() && c->enabled() ? dynamic_cast<Handler*>(c) : nullptr;
}

}  // namespace detail

// True when the object has an enabled component that takes `Handler` events.
template <class Handler>
bool CanHandleEvent(const Object* target) {
  if (!target || target->removed()) return false;
  for (const auto& c : target->components())
    if (detail::AsHandler<Handler>(c.get())) return true;
  return false;
}

// The first object from `root` up its parents that can handle `Handler` events.
template <class Handler>
Object* GetEventHandler(Object* root) {
  for (Object* o = root; o; o = o->parent())
    if (CanHandleEvent<Handler>(o)) return o;
  return nullptr;
}

template <class Handler, class Data, class Arg>
bool Execute(Object* target, Data& data, void (Handler::*function)(Arg&)) {
  if (!target || target->removed()) return false;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components())
    if (detail::AsHandler<Handler>(c.get())) handlers.emplace_back(c.get());
  for (const Ref<Component>& ref : handlers)
    if (Handler* h = detail::AsHandler<Handler>(ref.get())) (h->*function)(data);
  return !handlers.empty();
}

// Sends to the first object from `root` up its parents that handles the event; answers that
// object (nullptr when none did).
template <class Handler, class Data, class Arg>
Object* ExecuteHierarchy(Object* root, Data& data, void (Handler::*function)(Arg&)) {
  std::vector<Ref<Object>> chain;
  for (Object* o = root; o; o = o->parent()) chain.emplace_back(o);
  for (const Ref<Object>& ref : chain)
    if (Object* o = ref.get(); o && Execute(o, data, function)) return o;
  return nullptr;
}

}  // namespace engine::ExecuteEvents
