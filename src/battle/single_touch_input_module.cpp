/*
 * Drives pointer events from touches, or from the left mouse button where touch is not supported.
 * Process takes one of the two paths, and both hand their pointer to ProcessTouchPress, which
 * starts and ends presses, before ProcessMove and ProcessDrag run. A touch's state lives in
 * m_PointerData until its release; ForgetPointer then keeps only the click history, which
 * GetPointerData puts into the next data made for the same finger. UpdateModule has to run ahead
 * of ShouldActivateModule, which compares the two mouse positions it stores.
 */
#include "battle/single_touch_input_module.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/execute_events.h"
#include "engine/input/input.h"

using engine::InputButton;
using engine::Object;
using engine::PointerEventData;
using engine::Ref;
using namespace engine::ExecuteEvents;

namespace {

// Presses of the same target closer than this (unscaled seconds) count up the clicks.
constexpr float kDoubleClickSeconds = 0.3f;

}  // namespace

bool SingleTouchInputModule::UseFakeInput() const {
  return !engine::Input::touchSupported();
}

// Movement is seen only as the difference between these two positions, so a second call in the
// same frame would hide it.
void SingleTouchInputModule::UpdateModule() {
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = engine::Input::mousePosition();
}

bool SingleTouchInputModule::ShouldActivateModule() {
  if (!PointerInputModule::ShouldActivateModule()) return false;
  if (UseFakeInput()) {
    return engine::Input::GetMouseButtonDown(engine::MouseButton::Left) ||
           (m_MousePosition - m_LastMousePosition).sqrMagnitude() > 0;
  }
  const auto& touches = engine::Input::touches();
  if (std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved ||
               t.phase == engine::TouchPhase::Stationary;
      }))
    return true;
  // No touch is left to bring an Ended or Canceled phase, so the pointers still tracked are
  // released here; otherwise their targets would stay pressed.
  if (touches.empty()) ReleaseAllPointers();
  return false;
}

// Ends each press with the raycast result of the pointer's last processed frame. The pointers are
// listed first because ForgetPointer takes entries out of m_PointerData, which must not happen
// while a loop walks the map.
void SingleTouchInputModule::ReleaseAllPointers() {
  std::vector<PointerEventData*> tracked;
  for (auto& [id, data] : m_PointerData) tracked.push_back(data.get());
  for (PointerEventData* data : tracked) ProcessTouchPress(*data, false, true);
  for (PointerEventData* data : tracked) ForgetPointer(data);
}

void SingleTouchInputModule::Process() {
  if (UseFakeInput())
    FakeTouches();
  else
    ProcessTouchEvents();
}

void SingleTouchInputModule::DeactivateModule() {
  PointerInputModule::DeactivateModule();
  ClearSelection();
}

// Answers true only when new data was made, which GetTouchPointerEventData takes as the start of a
// press.
bool SingleTouchInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  auto it = m_PointerData.find(id);
  if (it != m_PointerData.end()) {
    data = it->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  // With buttons 0 and 1 tracked, lifting the finger of button 0 leaves 1 as the highest, so the
  // next finger gets 2 and not the free 0.
  int button = 0;
  for (const auto& [otherId, other] : m_PointerData)
    button = std::max(button, static_cast<int>(other->button) + 1);
  auto made = std::make_unique<PointerEventData>(eventSystem());
  made->pointerId = id;
  made->button = static_cast<InputButton>(button);
  // ProcessTouchPress compares a new press with the last target and time, so fresh data needs them
  // back for a second tap to count.
  if (auto h = clickHistory_.find(id); h != clickHistory_.end()) {
    made->SetLastPress(h->second.lastPress.get());
    made->clickTime = h->second.clickTime;
    made->clickCount = h->second.clickCount;
  }
  data = made.get();
  m_PointerData[id] = std::move(made);
  return true;
}

// The history is copied out before the data is removed; callers must not use the pointer
// afterwards.
void SingleTouchInputModule::ForgetPointer(PointerEventData* data) {
  if (!data) return;
  // After a release the press target has moved to the last press.
  clickHistory_[data->pointerId] =
      ClickHistory{data->pointerPress() ? data->pointerPress() : data->lastPress(), data->clickTime,
                   data->clickCount};
  RemovePointerData(data);
}

PointerEventData* SingleTouchInputModule::GetTouchPointerEventData(const engine::Touch& touch,
                                                                   bool& pressed, bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointerData(touch.fingerId, data, true);
  data->Reset();
  // Data made just now counts as pressed in any phase, so a finger whose Began frame was not
  // processed still gets its pointer-down.
  pressed = created || touch.phase == engine::TouchPhase::Began;
  released =
      touch.phase == engine::TouchPhase::Canceled || touch.phase == engine::TouchPhase::Ended;
  if (created) data->position = touch.position;
  // Must come before the position is overwritten: a move from (100, 50) to (110, 50) gives a delta
  // of (10, 0). A press starts with no movement.
  data->delta = pressed ? engine::Vec2{} : touch.position - data->position;
  data->position = touch.position;
  if (engine::EventSystem* es = eventSystem()) es->RaycastAll(*data, m_RaycastResultCache);
  data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
  m_RaycastResultCache.clear();
  return data;
}

void SingleTouchInputModule::ProcessTouchEvents() {
  // A copy: handlers may not change the device state, but the list must not move under us.
  const std::vector<engine::Touch> touches = engine::Input::touches();
  for (const engine::Touch& touch : touches) {
    bool pressed = false, released = false;
    PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
    // Runs for held fingers too, since a press also ends when its target is hidden. The data stays
    // tracked then, and without a new Began phase the finger starts no other press until it is
    // lifted.
    ProcessTouchPress(*data, pressed, released);
    if (released) {
      ForgetPointer(data);
    } else {
      ProcessMove(*data);
      ProcessDrag(*data);
    }
  }
}

void SingleTouchInputModule::FakeTouches() {
  engine::MouseState& mouse = GetMousePointerEventData(0);
  const engine::MouseButtonEventData left = mouse.GetButtonState(InputButton::Left).eventData;
  PointerEventData& data = *left.buttonData;
  if (left.PressedThisFrame()) data.delta = {};
  ProcessTouchPress(data, left.PressedThisFrame(), left.ReleasedThisFrame());
  // Move and drag are handled only while the button is held, as a touch exists only while the
  // finger is down.
  if (engine::Input::GetMouseButton(engine::MouseButton::Left)) {
    ProcessMove(data);
    ProcessDrag(data);
  }
}

// Handles the press first and the release after it, so a touch that begins and ends in one frame
// gets both pointer-down and pointer-up. Without a press, a release or a hidden target the call
// changes nothing.
void SingleTouchInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed,
                                               bool released) {
  // Handlers may destroy what the pointer is over; read it through a handle.
  const Ref<Object> hit = pointerEvent.pointerCurrentRaycast.gameObject;

  if (pressed) {
    pointerEvent.eligibleForClick = true;
    pointerEvent.delta = {};
    pointerEvent.dragging = false;
    pointerEvent.useDragThreshold = true;
    pointerEvent.pressPosition = pointerEvent.position;
    pointerEvent.pointerPressRaycast = pointerEvent.pointerCurrentRaycast;

    DeselectIfSelectionChanged(hit.get(), pointerEvent);
    if (pointerEvent.pointerEnter.get() != hit.get()) {
      HandlePointerExitAndEnter(pointerEvent, hit.get());
      pointerEvent.pointerEnter = hit.get();
    }

    Object* newPressed =
        ExecuteHierarchy(hit.get(), pointerEvent, &engine::PointerDownHandler::OnPointerDown);
    // An object that handles only clicks still becomes the press target, which the click test on
    // release needs.
    if (!newPressed) newPressed = GetEventHandler<engine::PointerClickHandler>(hit.get());

    const float now = engine::Time().unscaledTime;
    // The gap runs from press to press. Presses of one target at 10.0 and 10.2 seconds give a
    // count of 2; another at 10.6 comes 0.4 later and starts again at 1. SetPointerPress has to
    // wait until this comparison is done.
    if (newPressed == pointerEvent.lastPress()) {
      const float sinceLast = now - pointerEvent.clickTime;
      pointerEvent.clickCount = sinceLast < kDoubleClickSeconds ? pointerEvent.clickCount + 1 : 1;
    } else {
      pointerEvent.clickCount = 1;
    }
    pointerEvent.SetPointerPress(newPressed);
    pointerEvent.rawPointerPress = hit.get();
    pointerEvent.clickTime = now;

    pointerEvent.pointerDrag = GetEventHandler<engine::DragHandler>(hit.get());
    if (Object* drag = pointerEvent.pointerDrag.get())
      Execute(drag, pointerEvent,
              &engine::InitializePotentialDragHandler::OnInitializePotentialDrag);
  }

  // A drag or press target that is no longer active in the hierarchy ends the press even though
  // the finger is still down.
  if (const Object* drag = pointerEvent.pointerDrag.get(); drag && !drag->activeInHierarchy())
    released = true;
  const Object* press = pointerEvent.pointerPress();
  const bool pressHidden = press && !press->activeInHierarchy();
  if (!released && !pressHidden) return;

  Execute(pointerEvent.pointerPress(), pointerEvent, &engine::PointerUpHandler::OnPointerUp);
  // The click goes out only if the click handler under the pointer now is the object that was
  // pressed, so sliding off to another one before release gives no click. A drop is tried only
  // when there was no click and a drag target exists.
  Object* clickHandler = GetEventHandler<engine::PointerClickHandler>(hit.get());
  if (pointerEvent.pointerPress() == clickHandler && pointerEvent.eligibleForClick) {
    Execute(pointerEvent.pointerPress(), pointerEvent,
            &engine::PointerClickHandler::OnPointerClick);
  } else if (pointerEvent.pointerDrag) {
    ExecuteHierarchy(hit.get(), pointerEvent, &engine::DropHandler::OnDrop);
  }
  pointerEvent.eligibleForClick = false;
  pointerEvent.SetPointerPress(nullptr);
  pointerEvent.rawPointerPress = nullptr;
  pointerEvent.dragging = false;
  // pointerDrag is cleared after this call, so the handler still finds the drag target in the
  // event, while the press target is already gone.
  if (Object* drag = pointerEvent.pointerDrag.get())
    Execute(drag, pointerEvent, &engine::EndDragHandler::OnEndDrag);
  pointerEvent.pointerDrag = nullptr;
  ExecuteHierarchy(pointerEvent.pointerEnter.get(), pointerEvent,
                   &engine::PointerExitHandler::OnPointerExit);
  pointerEvent.pointerEnter = nullptr;
  // Everything entered has been left; a later press must not send these exits again.
  pointerEvent.hovered.clear();
}

std::string SingleTouchInputModule::ToString() const {
  std::string s = UseFakeInput() ? "Input: Faked\n" : "Input: Touch\n";
  if (UseFakeInput()) {
    if (auto it = m_PointerData.find(kMouseLeftId); it != m_PointerData.end())
      s += it->second->ToString() + "\n";
  } else {
    for (const auto& [id, data] : m_PointerData) s += data->ToString() + "\n";
  }
  return s;
}
