/*
 * Runs a component's routines and delayed calls, and passes changes of its enabled flag to the
 * world. Starting either kind stores it here and schedules the component with the world;
 * StepRoutines and RunDueInvokes then advance what is stored. The functions they run may change
 * the same lists, so stopping a routine only zeroes its id, and the loops use indexes instead of
 * iterators.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

Component::Component() : handle_(HandleTable::Acquire()) {}

Component::~Component() {
  HandleTable::Release(handle_);
}

Transform& Component::transform() const {
  return object_->transform();
}

World& Component::world() const {
  return object_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before OnCreate has run, or after removal, only the flag changes.
  if (created_ && !removed_) object_->world().RefreshActivation(*this);
}

bool Component::isActiveAndEnabled() const {
  return !removed_ && enabled_ && object_ && object_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (removed_ || !object_->activeInHierarchy()) return 0;
  auto slot = std::make_unique<RoutineSlot>();
  slot->id = nextRoutineId_++;
  slot->routine = std::move(routine);
  // The slot lives on the heap, so this reference holds even when the first step starts more
  // routines and the list grows.
  RoutineSlot& s = *slot;
  routines_.push_back(std::move(slot));
  object_->world().Schedule(*this);
  // Read before the step, which may stop its own routine and so zero the slot's id.
  const RoutineId id = s.id;
  // Runs at once up to its first wait.
  if (s.routine.Step()) StopRoutine(id);
  return id;
}

RoutineId Component::StartRoutine(std::function<bool()> step) {
  if (removed_ || !object_->activeInHierarchy() || !step) return 0;
  auto slot = std::make_unique<RoutineSlot>();
  slot->id = nextRoutineId_++;
  slot->step = std::move(step);
  const RoutineId id = slot->id;
  routines_.push_back(std::move(slot));
  object_->world().Schedule(*this);
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& slot : routines_)
    if (slot->id == id) slot->id = 0;  // freed after the running step returns
}

void Component::StopAllRoutines() {
  for (auto& slot : routines_) slot->id = 0;
}

bool Component::IsRunning(RoutineId id) const {
  return id != 0 && std::any_of(routines_.begin(), routines_.end(),
                                [&](const auto& slot) { return slot->id == id; });
}

void Component::StepRoutines() {
  // The size is read anew each turn, so a routine started by a step is reached in this same pass.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot* slot = routines_[i].get();
    if (slot->id == 0) continue;
    const bool finished = slot->step ? slot->step() : slot->routine.Step();
    if (finished) slot->id = 0;
  }
  std::erase_if(routines_, [](const auto& slot) { return slot->id == 0; });
}

void Component::Invoke(float seconds, std::function<void()> fn, float repeatSeconds) {
  if (removed_ || !fn) return;
  invokes_.push_back(
      {time().time + std::max(seconds, 0.0f), repeatSeconds, std::move(fn), nextInvokeId_++});
  object_->world().Schedule(*this);
}

void Component::CancelInvokes() {
  invokes_.clear();
}

void Component::RunDueInvokes(float now) {
  // Calls made by a call wait for a later frame; a cancel inside a call stops the rest.
  const int lastId = nextInvokeId_ - 1;
  for (size_t i = 0; i < invokes_.size();) {
    if (invokes_[i].id > lastId || invokes_[i].due > now) {
      ++i;
      continue;
    }
    // Copied, because the function may add to or clear `invokes_` while it runs.
    DelayedCall call = invokes_[i];
    if (call.repeat > 0) {
      // Counting from the old due time avoids drift: due at 1.0 with a repeat of 0.5, a call run
      // at 1.1 is next due at 1.5, not 1.6.
      invokes_[i].due += call.repeat;
      // The new id lies above `lastId`, so a call that is still overdue runs once per pass.
      invokes_[i].id = nextInvokeId_++;
      ++i;
    } else {
      invokes_.erase(invokes_.begin() + static_cast<long>(i));
    }
    call.fn();
    if (removed_) return;
  }
}

}  // namespace engine
