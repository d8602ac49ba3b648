// The input module of the game's event systems. Each frame it turns the device's touches into
// pointer events for the objects under them; on a device without touch support the left mouse
// button acts as one touch.
//
// Fingers are numbered as they come down: the first finger down is button 0, the primary
// pointer the battle field listens to; a finger that comes down while others are tracked gets
// 1 + the highest button in use, so a second finger never acts as the primary one until every
// finger is up. A press also ends when its target is hidden while the finger stays down, and
// when every touch vanishes without an ended phase, so a pressed object always hears its
// pointer-up.
#pragma once

#include <map>
#include <string>

#include "engine/core/handle.h"
#include "engine/input/mouse_state.h"
#include "engine/input/pointer_input_module.h"

class SingleTouchInputModule : public engine::PointerInputModule {
 public:
  std::string ToString() const override;
  void Process() override;
  bool ShouldActivateModule() override;
  void DeactivateModule() override;
  void UpdateModule() override;
  bool IsModuleSupported() override { return true; }

  // True on a device without touch support: the mouse stands in for one touch.
  bool UseFakeInput() const;

 protected:
  // Starts and ends presses: pointer-down, pointer-up, click, drop and end of drag.
  void ProcessTouchPress(engine::PointerEventData& pointerEvent, bool pressed, bool released);
  // The mouse frame.
  void FakeTouches();
  // The touch frame.
  void ProcessTouchEvents();
  // The tracked data of `id`; with `create`, made when missing with button 1 + the highest
  // button among the tracked pointers (0 when none is tracked).
  bool GetPointerData(int id, engine::PointerEventData*& data, bool create) override;
  engine::PointerEventData* GetTouchPointerEventData(const engine::Touch& touch, bool& pressed,
                                                     bool& released);

 private:
  // What a finger's forgotten data knew about its clicks, so that two quick taps of the same
  // finger count as a double click.
  struct ClickHistory {
    engine::Ref<engine::Object> lastPress;
    float clickTime = 0;
    int clickCount = 0;
  };

  // Forgets a touch's data, keeping its click history.
  void ForgetPointer(engine::PointerEventData* data);
  void ReleaseAllPointers();

  engine::Vec2 m_LastMousePosition;
  engine::Vec2 m_MousePosition;
  engine::MouseState m_MouseState;
  std::map<int, ClickHistory> clickHistory_;
};
