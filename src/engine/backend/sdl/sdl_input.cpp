/*
 * Translates SDL events into calls on the engine's global Input state. SetSizes supplies the scale
 * that Handle uses to turn window points into pixels, so it has to follow every change of size.
 * Handle feeds one event at a time and may start a shake, which BeginFrame then carries on from
 * frame to frame until its time runs out.
 */
#include "engine/backend/sdl/sdl_input.h"

#include <SDL.h>

#include <cmath>

#include "engine/input/input.h"

namespace engine {

// Sizes of zero or less are replaced, which keeps ScaleX and ScaleY from dividing by zero; a
// missing pixel size falls back to the window's, for a scale of 1.
void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  pixelWidth_ = pixelWidth > 0 ? pixelWidth : windowWidth_;
  pixelHeight_ = pixelHeight > 0 ? pixelHeight : windowHeight_;
}

float SdlInput::ScaleX() const {
  return static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
}

float SdlInput::ScaleY() const {
  return static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
}

void SdlInput::BeginFrame(float seconds) {
  Input::BeginFrame();
  if (shakeLeft_ <= 0) return;
  shakeLeft_ -= seconds;
  shakeTime_ += seconds;
  // The resting value is written once, as the shake ends; after that the early return above leaves
  // the accelerometer alone.
  if (shakeLeft_ <= 0) {
    Input::SetAcceleration({0, 0, -1});
    return;
  }
  // A hard shake from side to side, about 12 times a second.
  const float swing = std::sin(shakeTime_ * 75.0f) >= 0 ? 1.0f : -1.0f;
  Input::SetAcceleration({2.5f * swing, 1.2f * swing, -1});
}

// The ranges are mapped by offset, so SDLK_c becomes Key::A + 2. This needs the digits, letters
// and function keys of Key to stay consecutive and in order.
Key SdlInput::KeyOf(int sdlKey) {
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (sdlKey - SDLK_0));
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + (sdlKey - SDLK_a));
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (sdlKey - SDLK_F1));
  switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
      return Key::Back;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::Alt;
    default:
      return Key::None;
  }
}

bool SdlInput::Handle(const SDL_Event& e) {
  const float h = static_cast<float>(pixelHeight_);
  // Scales, then flips y: with a 1280x720 window drawn at 2560x1440, the point (100, 50) becomes
  // (200, 1340).
  auto at = [&](float x, float y) { return Vec2{x * ScaleX(), h - y * ScaleY()}; };
  auto button = [](Uint8 b) {
    return b == SDL_BUTTON_RIGHT    ? MouseButton::Right
           : b == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                    : MouseButton::Left;
  };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      Input::FeedMousePosition(at(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      // The position goes in before the button, so that a press counts where it happened.
      Input::FeedMousePosition(at(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      Input::FeedMouseButton(button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      Input::FeedScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      const long long finger = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = finger;
      // Other fingers are swallowed until the driving one lifts.
      if (finger != finger_) return true;
      // SDL gives finger positions as fractions of the window, so they are multiplied by the pixel
      // size directly, without ScaleX and ScaleY.
      Input::FeedMousePosition(
          {e.tfinger.x * static_cast<float>(pixelWidth_), h - e.tfinger.y * h});
      if (e.type == SDL_FINGERDOWN) Input::FeedMouseButton(MouseButton::Left, true);
      if (e.type == SDL_FINGERUP) {
        Input::FeedMouseButton(MouseButton::Left, false);
        // A finger still resting on the screen does not take over; the next one to go down does.
        finger_ = -1;
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // Backspace edits typed text too (held, it repeats there).
      if (down && e.key.keysym.sym == SDLK_BACKSPACE) Input::FeedText("\b");
      // Key repeats stop here, after the backspace text, so a held key is fed as one press.
      if (down && e.key.repeat) return true;
      const Key key = KeyOf(e.key.keysym.sym);
      if (key == Key::None) return true;
      Input::FeedKey(key, down);
      if (key == Key::S) {
        Input::FeedKey(Key::Shake, down);
        if (down) {
          // Pressing S again during a shake starts the full time over, while releasing it does not
          // end the shake. The first jolt is set at once instead of waiting for BeginFrame.
          shakeLeft_ = kShakeSeconds;
          shakeTime_ = 0;
          Input::SetAcceleration({2.5f, 1.2f, -1});
        }
      }
      return true;
    }
    case SDL_TEXTINPUT:
      Input::FeedText(e.text.text);
      return true;
    default:
      return false;
  }
}

}  // namespace engine
