/*
 * Turns raw device events into per-frame state held in one static `InputState`. The feed functions
 * add to that state as events arrive: movement is summed, and button and key changes become held,
 * down and up flags. `BeginFrame` clears what belongs to a single frame but keeps positions and
 * held switches, so it has to run before the new events are fed. Coordinate conversion uses the
 * main camera, or a fixed world height without one.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

// World units the screen is high when no camera says otherwise.
constexpr float kWorldHeight = 6.4f;

// Indexed by the numeric value of `Key`, so the names must stay in the enum's order; a new key
// needs its name at the same place.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None",   "Back",    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6",
    "Alpha7", "Alpha8",  "Alpha9", "A",      "B",      "C",      "D",      "E",      "F",
    "G",      "H",       "I",      "J",      "K",      "L",      "M",      "N",      "O",
    "P",      "Q",       "R",      "S",      "T",      "U",      "V",      "W",      "X",
    "Y",      "Z",       "Space",  "Enter",  "Tab",    "Up",     "Down",   "Left",   "Right",
    "Shift",  "Control", "Alt",    "F1",     "F2",     "F3",     "F4",     "F5",     "F6",
    "F7",     "F8",      "F9",     "F10",    "F11",    "F12",    "Shake"};

}  // namespace

InputState Input::state_;

std::string_view KeyName(Key key) {
  const auto i = static_cast<size_t>(key);
  return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

bool Input::anyKeyDown() {
  // Mouse buttons count as keys here, but touches do not.
  return std::any_of(state_.keys.begin(), state_.keys.end(),
                     [](const InputEdge& e) { return e.down; }) ||
         std::any_of(state_.mouse.begin(), state_.mouse.end(),
                     [](const InputEdge& e) { return e.down; });
}

Vec3 Input::ScreenToWorld(Vec2 screen) {
  if (const Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(screen);
  // World units per pixel, with the height kept at 1 or more to avoid dividing by zero. On a
  // screen 640 pixels high this is 0.01, so y = 480 maps to (480 - 320) * 0.01 = 1.6.
  const float px = kWorldHeight / static_cast<float>(std::max(Screen::height(), 1));
  return {(screen.x - Screen::width() * 0.5f) * px, (screen.y - Screen::height() * 0.5f) * px, 0};
}

Vec2 Input::WorldToScreen(Vec3 world) {
  if (const Camera* camera = Camera::main()) return camera->WorldToScreenPoint(world);
  const float px = kWorldHeight / static_cast<float>(std::max(Screen::height(), 1));
  return {world.x / px + Screen::width() * 0.5f, world.y / px + Screen::height() * 0.5f};
}

void Input::BeginFrame() {
  // Ended and canceled touches are removed only now, so the game can see that last phase for one
  // frame.
  std::erase_if(state_.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : state_.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  state_.mouseDelta = {};
  state_.scrollDelta = {};
  // `held` is left alone: a button stays held across frames until its release is fed.
  for (InputEdge& e : state_.mouse) e.down = e.up = false;
  for (InputEdge& e : state_.keys) e.down = e.up = false;
  state_.text.clear();
}

void Input::Reset() {
  state_ = InputState{};
}

Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : state_.touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::FeedTouchDown(int fingerId, Vec2 position) {
  // Restarting in place keeps the finger's position in the list and avoids two entries with one
  // id.
  if (Touch* t = FindTouch(fingerId)) {
    *t = Touch{fingerId, position, {}, TouchPhase::Began};
    return;
  }
  state_.touches.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
}

void Input::FeedTouchMove(int fingerId, Vec2 position) {
  Touch* t = FindTouch(fingerId);
  if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  // Several moves in one frame add up: x going 10, 13, 18 gives a delta of 8.
  t->deltaPosition += position - t->position;
  t->position = position;
  // A touch that began this frame keeps Began even if it also moved, so the game does not miss its
  // start.
  if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void Input::FeedTouchUp(int fingerId, Vec2 position) {
  // Moving first counts the final stretch in the delta; an unknown finger is ignored by both
  // steps.
  FeedTouchMove(fingerId, position);
  if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Ended;
}

void Input::FeedTouchCancel(int fingerId) {
  if (Touch* t = FindTouch(fingerId)) t->phase = TouchPhase::Canceled;
}

void Input::FeedMousePosition(Vec2 position) {
  state_.mouseDelta += position - state_.mousePosition;
  state_.mousePosition = position;
}

void Input::SetEdge(InputEdge& e, bool down) {
  // Edges come only from real changes, so a repeated key-down while held adds none. A press and
  // release within one frame leaves both `down` and `up` set with `held` false.
  if (down && !e.held) e.down = true;
  if (!down && e.held) e.up = true;
  e.held = down;
}

void Input::FeedMouseButton(MouseButton button, bool down) {
  const auto i = static_cast<size_t>(button);
  if (i < state_.mouse.size()) SetEdge(state_.mouse[i], down);
}

void Input::FeedKey(Key key, bool down) {
  const auto i = static_cast<size_t>(key);
  if (key != Key::None && i < state_.keys.size()) SetEdge(state_.keys[i], down);
}

void Input::ReleaseAll() {
  // Going through `SetEdge` gives each held switch its `up` edge, so the game sees an ordinary
  // release.
  for (InputEdge& e : state_.mouse) SetEdge(e, false);
  for (InputEdge& e : state_.keys) SetEdge(e, false);
}

const InputEdge& Input::Button(MouseButton b) {
  // Stands in for values out of range, so callers always get a valid reference that reads as not
  // pressed.
  static const InputEdge none;
  const auto i = static_cast<size_t>(b);
  return i < state_.mouse.size() ? state_.mouse[i] : none;
}

const InputEdge& Input::KeyAt(Key k) {
  static const InputEdge none;
  const auto i = static_cast<size_t>(k);
  return k != Key::None && i < state_.keys.size() ? state_.keys[i] : none;
}

}  // namespace engine
