// What the event system knows about one pointer (a finger, or a mouse button): where it is,
// what it pressed, what it drags and what it is over. Input modules keep one per tracked
// pointer and hand it to every handler they call.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/input/base_event_data.h"
#include "engine/input/raycast_result.h"
#include "engine/math/vec.h"

namespace engine {

// The button of a pointer. Mouse buttons are Left, Right and Middle; touches are numbered in
// the order their fingers came down (0, 1, 2, ...), so values above Middle occur too.
enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  enum class FramePressState : int { Pressed, Released, PressedAndReleased, NotChanged };

  explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

  int pointerId = -1;
  InputButton button = InputButton::Left;
  // Screen pixels, origin lower left.
  Vec2 position;
  // Movement since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 scrollDelta;
  int clickCount = 0;
  // Unscaled time of the last press.
  float clickTime = 0;

  // The object that took the press (the handler of pointer-down, else the click handler).
  // Setting a new one keeps the old one as `lastPress`.
  Object* pointerPress() const { return pointerPress_.get(); }
  void SetPointerPress(Object* press);
  Object* lastPress() const { return lastPress_.get(); }
  void SetLastPress(Object* press) { lastPress_ = press; }
  // The object under the pointer at the press, whether or not it handled it.
  Ref<Object> rawPointerPress;
  // The drag handler found at the press.
  Ref<Object> pointerDrag;
  // The object the pointer is over (the last one it entered).
  Ref<Object> pointerEnter;
  // Every object that got an enter event and no exit yet.
  std::vector<Ref<Object>> hovered;

  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
  // A few plain lines for diagnostics.
  std::string ToString() const;

 private:
  Ref<Object> pointerPress_;
  Ref<Object> lastPress_;
};

}  // namespace engine
