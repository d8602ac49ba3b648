/*
 * Keeps one shared list of touchable elements and hands each press to the first that accepts it.
 * Creation adds an element and removal drops it, while deactivation only resets it and leaves its
 * place in the order.
 */
#include "battle/input_element_base.h"

#include <algorithm>

#include "engine/core/object.h"

std::vector<engine::Ref<InputElementBase>> InputElementBase::all;

namespace {

// The address must match and the handle must still be live, so a stale entry does not count as
// listed.
bool Listed(const InputElementBase* element) {
  return std::any_of(InputElementBase::all.begin(), InputElementBase::all.end(),
                     [element](const auto& r) { return r.get_unchecked() == element && r; });
}

}  // namespace

void InputElementBase::Add(InputElementBase* element) {
  if (!element || Listed(element)) return;
  all.emplace_back(element);
}

void InputElementBase::Remove(InputElementBase* element) {
  if (!element) return;
  // Compares raw addresses, because the handle of an element being destroyed may already read as
  // none.
  std::erase_if(all, [element](const engine::Ref<InputElementBase>& r) {
    return r.get_unchecked() == element;
  });
}

InputElementBase* InputElementBase::OfferPress(engine::Vec2 position) {
  // Walks a copy, since a press may add or remove elements; the Listed check then skips those
  // removed meanwhile.
  const std::vector<engine::Ref<InputElementBase>> walk = all;
  for (const engine::Ref<InputElementBase>& ref : walk) {
    InputElementBase* element = ref.get();
    if (!element || !Listed(element)) continue;
    if (InputElementBase* taken = element->Press(position)) return taken;
  }
  return nullptr;
}

void InputElementBase::OnCreate() {
  Add(this);
}

void InputElementBase::OnRemove() {
  Remove(this);
  Reset();
}

void InputElementBase::OnDeactivate() {
  Reset();
}

bool InputElementBase::CanProcess() const {
  return enabled() && object().activeSelf();
}

InputElementBase* InputElementBase::Press(engine::Vec2 /*position*/) {
  return CanProcess() ? this : nullptr;
}

bool InputElementBase::Move(engine::Vec2 /*position*/) {
  return CanProcess();
}

bool InputElementBase::Stay(engine::Vec2 /*position*/) {
  return CanProcess();
}

void InputElementBase::Release(engine::Vec2 /*position*/, engine::Vec2 /*speed*/) {
  Reset();
}
