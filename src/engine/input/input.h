// The device input of one frame: touches, the mouse, keys and the accelerometer.
//
// A backend fills it and the game reads it. Between two frames the backend calls
// `BeginFrame()` once (it ages the state: edges of the last frame are cleared, ended touches
// dropped, moving touches become stationary), then feeds the events that arrived, then runs
// the world's frame. Positions are screen pixels with the origin at the lower left, y up.
//
// The mouse acts as one touch on a device without touch support (`touchSupported` false); the
// desktop backend leaves touch support off and feeds the mouse.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

enum class TouchPhase : int { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  // Movement since the last frame.
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

// Keys the game reads. `Back` is the device back key (Esc or Backspace on the desktop);
// `Shake` is the key that stands in for shaking the device.
enum class Key : int {
  None,
  Back,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Space,
  Enter,
  Tab,
  Up,
  Down,
  Left,
  Right,
  Shift,
  Control,
  Alt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Shake,
  Count
};

// The name of a key ("Back", "Alpha1", "F11"...); "None" for values out of range.
std::string_view KeyName(Key key);

// A held/pressed-this-frame/released-this-frame switch.
struct InputEdge {
  bool held = false, down = false, up = false;
};

// Everything the device reported for this frame.
struct InputState {
  bool touchSupported = false;
  std::vector<Touch> touches;
  bool mousePresent = true;
  Vec2 mousePosition;
  Vec2 mouseDelta;
  Vec2 scrollDelta;
  std::array<InputEdge, 3> mouse{};
  std::array<InputEdge, static_cast<size_t>(Key::Count)> keys{};
  Vec3 acceleration{0, 0, -1};
  // Text typed this frame (UTF-8); "\b" for each backspace.
  std::string text;
};

class Input {
 public:
  // --- read by the game ---
  static bool touchSupported() { return state_.touchSupported; }
  static int touchCount() { return static_cast<int>(state_.touches.size()); }
  // Touches of this frame, in the order their fingers came down.
  static const std::vector<Touch>& touches() { return state_.touches; }
  static Touch GetTouch(int index) { return state_.touches.at(static_cast<size_t>(index)); }

  static bool mousePresent() { return state_.mousePresent; }
  static Vec2 mousePosition() { return state_.mousePosition; }
  // Movement of the mouse since the last frame.
  static Vec2 mouseDelta() { return state_.mouseDelta; }
  static Vec2 mouseScrollDelta() { return state_.scrollDelta; }
  // Held now.
  static bool GetMouseButton(MouseButton b) { return Button(b).held; }
  // Went down (up) this frame.
  static bool GetMouseButtonDown(MouseButton b) { return Button(b).down; }
  static bool GetMouseButtonUp(MouseButton b) { return Button(b).up; }

  static bool GetKey(Key k) { return KeyAt(k).held; }
  static bool GetKeyDown(Key k) { return KeyAt(k).down; }
  static bool GetKeyUp(Key k) { return KeyAt(k).up; }
  static bool anyKeyDown();
  // The text typed this frame, UTF-8, with "\b" for each backspace (text fields read it).
  static const std::string& inputString() { return state_.text; }

  // The accelerometer in units of g; a device at rest reads (0, 0, -1).
  static Vec3 acceleration() { return state_.acceleration; }

  // Screen pixels <-> world units through the main camera; without one, a world 6.4 units
  // high centred on the origin.
  static Vec3 ScreenToWorld(Vec2 screen);
  static Vec2 WorldToScreen(Vec3 world);

  // --- fed by a backend ---
  // Ages the state for a new frame (see the top of this file).
  static void BeginFrame();
  // Forgets every input, as at start-up.
  static void Reset();
  // The whole state, for backends that fill it directly.
  static InputState& state() { return state_; }

  static void SetTouchSupported(bool supported) { state_.touchSupported = supported; }
  // A finger comes down (a finger already down with that id starts again).
  static void FeedTouchDown(int fingerId, Vec2 position);
  static void FeedTouchMove(int fingerId, Vec2 position);
  static void FeedTouchUp(int fingerId, Vec2 position);
  static void FeedTouchCancel(int fingerId);
  // Every touch vanishes without an ended phase (the device lost them).
  static void ClearTouches() { state_.touches.clear(); }

  static void SetMousePresent(bool present) { state_.mousePresent = present; }
  static void FeedMousePosition(Vec2 position);
  static void FeedMouseButton(MouseButton button, bool down);
  static void FeedScroll(Vec2 delta) { state_.scrollDelta += delta; }

  static void FeedKey(Key key, bool down);
  static void FeedText(std::string_view text) { state_.text += text; }
  // Releases every held key and mouse button (the window lost focus).
  static void ReleaseAll();

  static void SetAcceleration(Vec3 a) { state_.acceleration = a; }

 private:
  static const InputEdge& Button(MouseButton b);
  static const InputEdge& KeyAt(Key k);
  static void SetEdge(InputEdge& e, bool down);
  static Touch* FindTouch(int fingerId);

  static InputState state_;
};

}  // namespace engine
