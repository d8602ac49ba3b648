/*
 * Turns touch and mouse input into pointer event data that lives across frames in a map keyed by
 * pointer id, and sends enter, exit and drag events from it. Move and drag processing read the
 * delta and the raycast, so a pointer's data has to be refreshed before them in each frame. The
 * map owns the data: pointers handed out stay valid only until the entry is removed or the
 * selection is cleared.
 */
#include "engine/input/pointer_input_module.h"

#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/execute_events.h"
#include "engine/input/input.h"

namespace engine {

using namespace ExecuteEvents;

bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  auto it = m_PointerData.find(id);
  if (it != m_PointerData.end()) {
    data = it->second.get();
    // False means either found or missing without `create`; only a null `data` tells the two
    // apart.
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  auto made = std::make_unique<PointerEventData>(eventSystem());
  made->pointerId = id;
  data = made.get();
  m_PointerData[id] = std::move(made);
  return true;
}

void PointerInputModule::RemovePointerData(PointerEventData* data) {
  // Erasing destroys the data itself, so the caller's pointer dangles afterwards.
  if (data) m_PointerData.erase(data->pointerId);
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
  PointerEventData* data = nullptr;
  const bool created = GetPointerData(touch.fingerId, data, true);
  data->Reset();
  pressed = created || touch.phase == TouchPhase::Began;
  released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
  if (created) data->position = touch.position;
  // A press has no delta even when data of an earlier touch with the same finger id is still
  // tracked, so the jump between the two is not taken for movement. Otherwise (10, 10) to (13, 14)
  // gives (3, 4).
  data->delta = pressed ? Vec2{} : touch.position - data->position;
  data->position = touch.position;
  data->button = InputButton::Left;
  // Raycasters read the position from the data, so it must be updated before this call.
  if (EventSystem* es = eventSystem()) es->RaycastAll(*data, m_RaycastResultCache);
  data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
  m_RaycastResultCache.clear();
  return data;
}

// Id, button, press and drag state are left out, so each mouse button keeps its own press while
// sharing the movement.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

PointerEventData::FramePressState PointerInputModule::StateForMouseButton(int buttonId) {
  const auto button = static_cast<MouseButton>(buttonId);
  const bool pressed = Input::GetMouseButtonDown(button);
  const bool released = Input::GetMouseButtonUp(button);
  using State = PointerEventData::FramePressState;
  // Both edges can fall in one frame; testing them together first keeps the release from being
  // lost.
  if (pressed && released) return State::PressedAndReleased;
  if (pressed) return State::Pressed;
  if (released) return State::Released;
  return State::NotChanged;
}

MouseState& PointerInputModule::GetMousePointerEventData(int /*id*/) {
  PointerEventData* left = nullptr;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vec2 mouse = Input::mousePosition();
  // New data starts at the mouse, so its first delta is zero instead of a jump from the default
  // position.
  if (created) left->position = mouse;
  left->delta = mouse - left->position;
  left->position = mouse;
  left->scrollDelta = Input::mouseScrollDelta();
  left->button = InputButton::Left;
  if (EventSystem* es = eventSystem()) es->RaycastAll(*left, m_RaycastResultCache);
  left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
  m_RaycastResultCache.clear();

  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  // The raycast done for the left button serves the other two through this copy.
  CopyFromTo(*left, *right);
  right->button = InputButton::Right;

  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = InputButton::Middle;

  m_MouseState.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
  m_MouseState.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
  m_MouseState.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
  return m_MouseState;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) {
  PointerEventData* data = nullptr;
  GetPointerData(id, data, false);
  return data;
}

bool PointerInputModule::ShouldStartDrag(Vec2 pressPosition, Vec2 currentPosition, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Comparing squares avoids a square root. With threshold 5, a move of (3, 4) gives 25 >= 25 and
  // starts the drag; a move of (3, 3) gives 18 and does not.
  return (pressPosition - currentPosition).sqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.object());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
  // A pointer that rests this frame sends no drag step, even in the middle of a drag.
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  const EventSystem* es = eventSystem();
  const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 0;
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
    Execute(data.pointerDrag.get(), data, &BeginDragHandler::OnBeginDrag);
    data.dragging = true;
  }
  if (!data.dragging) return;
  // A drag takes over the press from a press target that does not drag.
  if (data.pointerPress() != data.pointerDrag.get()) {
    // The press target gets its pointer-up while it is still known; clearing it then moves it to
    // `lastPress`. Later steps of the same drag come here with a null press, and setting null
    // again returns early, so `lastPress` survives.
    Execute(data.pointerPress(), data, &PointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress = nullptr;
  }
  Execute(data.pointerDrag.get(), data, &DragHandler::OnDrag);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
  const PointerEventData* last = GetLastPointerEventData(pointerId);
  // Answers from the last recorded enter without a new raycast; an untracked pointer is over
  // nothing.
  return last && last->pointerEnter;
}

void PointerInputModule::ClearSelection() {
  BaseEventData& base = GetBaseEventData();
  // The exits must go out before the map is cleared, because clearing destroys the data they
  // carry.
  for (auto& [id, data] : m_PointerData) HandlePointerExitAndEnter(*data, nullptr);
  m_PointerData.clear();
  if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr, &base);
}

void PointerInputModule::DeselectIfSelectionChanged(Object* currentOverGo, BaseEventData& data) {
  Object* selectHandler = GetEventHandler<SelectHandler>(currentOverGo);
  EventSystem* es = eventSystem();
  // Nothing is sent when both are null or the handler found is already selected.
  if (es && selectHandler != es->currentSelectedGameObject())
    es->SetSelectedGameObject(nullptr, &data);
}

void PointerInputModule::DeactivateModule() {
  BaseInputModule::DeactivateModule();
  ClearSelection();
}

std::string PointerInputModule::ToString() const {
  std::string s = "Pointer input module\n";
  for (const auto& [id, data] : m_PointerData) s += data->ToString() + "\n";
  return s;
}

}  // namespace engine
