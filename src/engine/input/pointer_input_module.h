// The base of the input modules that work with pointers. It keeps the tracked pointers (a map
// from pointer id to pointer event data), a cache for raycast hits and the mouse state, and
// gives the shared steps: the pointer data of a touch or of the mouse, move processing (enter
// and exit along the hierarchy) and drag processing (threshold, begin, drag).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/input/base_input_module.h"
#include "engine/input/mouse_state.h"
#include "engine/input/pointer_event_data.h"

namespace engine {

struct Touch;

class PointerInputModule : public BaseInputModule {
 public:
  // Pointer ids of the mouse buttons (touches use their finger ids).
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;

  bool IsPointerOverGameObject(int pointerId) override;
  // Forgets every pointer (with exit events) and clears the selection.
  void DeactivateModule() override;
  std::string ToString() const override;

 protected:
  // The tracked data of `id`; with `create`, made (button Left) when missing. Answers whether
  // it was made.
  virtual bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(PointerEventData* data);
  // The data of a touch for this frame, with its current raycast; `pressed` when the touch
  // began (or was not tracked), `released` when it ended or was cancelled.
  PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
  // Position, delta, scroll delta, current raycast and entered object.
  static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  static PointerEventData::FramePressState StateForMouseButton(int buttonId);
  // The three mouse buttons' data for this frame, with the raycast under the mouse.
  virtual MouseState& GetMousePointerEventData(int id = 0);
  PointerEventData* GetLastPointerEventData(int id);

  static bool ShouldStartDrag(Vec2 pressPosition, Vec2 currentPosition, float threshold,
                              bool useDragThreshold);
  // Enter and exit for the object under the pointer.
  virtual void ProcessMove(PointerEventData& data);
  // Begins a drag once the pointer moved past the threshold, then sends the drag steps.
  virtual void ProcessDrag(PointerEventData& data);
  void ClearSelection();
  void DeselectIfSelectionChanged(Object* currentOverGo, BaseEventData& data);

  std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;

 private:
  MouseState m_MouseState;
};

}  // namespace engine
