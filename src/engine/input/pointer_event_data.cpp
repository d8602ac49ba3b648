/*
 * Reads the current module and the selection through the event system handle at each call instead
 * of storing copies, and answers null when the handle yields no system. The press target changes
 * through a setter that also remembers the previous one, and the text form prints a missing object
 * as Null.
 */
#include "engine/input/pointer_event_data.h"

#include "engine/core/object.h"
#include "engine/input/event_system.h"
#include "engine/math/number.h"

namespace engine {

namespace {

std::string VecText(Vec2 v) {
  return "(" + FormatFloat(v.x) + ", " + FormatFloat(v.y) + ")";
}

std::string NameOf(const Object* o) {
  return o ? o->name() : "Null";
}

}  // namespace

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

EventSystem* BaseEventData::eventSystem() const {
  return eventSystem_.get();
}

BaseInputModule* BaseEventData::currentInputModule() const {
  const EventSystem* es = eventSystem();
  return es ? es->currentInputModule() : nullptr;
}

Object* BaseEventData::selectedObject() const {
  const EventSystem* es = eventSystem();
  return es ? es->currentSelectedGameObject() : nullptr;
}

void PointerEventData::SetPointerPress(Object* press) {
  // Setting the same object again must leave the last press alone, else a repeated press on A
  // would make A its own predecessor. From A, setting B gives last press A; setting null then
  // gives last press B.
  if (pointerPress_.get() == press) return;
  lastPress_ = pointerPress_;
  pointerPress_ = press;
}

std::string PointerEventData::ToString() const {
  std::string s;
  s += "Pointer: " + std::to_string(pointerId) + "\n";
  s += "Button: " + std::to_string(static_cast<int>(button)) + "\n";
  s += "Position: " + VecText(position) + "\n";
  s += "Delta: " + VecText(delta) + "\n";
  s += "Eligible for click: " + std::string(eligibleForClick ? "True" : "False") + "\n";
  s += "Pointer enter: " + NameOf(pointerEnter.get()) + "\n";
  s += "Pointer press: " + NameOf(pointerPress()) + "\n";
  s += "Last pointer press: " + NameOf(lastPress()) + "\n";
  s += "Pointer drag: " + NameOf(pointerDrag.get()) + "\n";
  s += "Use drag threshold: " + std::string(useDragThreshold ? "True" : "False") + "\n";
  s += "Current raycast: " + NameOf(pointerCurrentRaycast.object()) + "\n";
  s += "Press raycast: " + NameOf(pointerPressRaycast.object());
  return s;
}

}  // namespace engine
