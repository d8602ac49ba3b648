// SDL events into the engine's input: the mouse as the one finger, touch-made mouse events
// ignored, the back key, digits and the shake key.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/sdl_input.h"
#include "engine/input/input.h"

using engine::Input;
using engine::Key;
using engine::MouseButton;
using engine::SdlInput;
using engine::Vec2;

namespace {

// Hand-built SDL events go straight into SdlInput::Handle, and the results are read back from the
// static Input, so no window or event queue is needed. The helpers zero each event and fill in
// just the fields a test cares about. BeginFrame comes before the events of a frame, since the
// Down and Up queries tell about the current frame alone.
SDL_Event Button(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event KeyEvent(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

// Finger positions are fractions of the window from its upper left corner, unlike the mouse's
// window coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input is shared by the whole process, so keys or positions from an earlier test would leak
    // in.
    Input::Reset();
    input.SetSizes(640, 360, 1280, 720);  // a screen of double density
  }
  SdlInput input;
};

}  // namespace

TEST_F(SdlInputTest, MouseIsFedInScreenPixelsFromTheLowerLeft) {
  input.BeginFrame(0.016f);
  input.Handle(Button(true, 100, 60));
  // The window is doubled and y is flipped: 100 * 2 = 200 and 720 - 60 * 2 = 600.
  EXPECT_EQ(Input::mousePosition(), (Vec2{200, 600}));
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  input.BeginFrame(0.016f);
  input.Handle(Button(false, 100, 60));
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
}

TEST_F(SdlInputTest, MouseEventsMadeFromTouchAreIgnoredAndTheFirstFingerDrives) {
  input.BeginFrame(0.016f);
  input.Handle(Button(true, 100, 60, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));

  input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  // 0.5 * 1280 = 640 and 720 - 0.25 * 720 = 540.
  EXPECT_EQ(Input::mousePosition(), (Vec2{640, 540}));
  input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger is not the mouse
  input.Handle(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  EXPECT_EQ(Input::mousePosition(), (Vec2{640, 540}));
  input.BeginFrame(0.016f);
  input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
  // The release carries a position too, and it moves the mouse to the middle of the screen.
  EXPECT_EQ(Input::mousePosition(), (Vec2{640, 360}));
}

TEST_F(SdlInputTest, KeysTheGameReads) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  const Case cases[] = {{SDLK_ESCAPE, Key::Back}, {SDLK_BACKSPACE, Key::Back},
                        {SDLK_1, Key::Alpha1},    {SDLK_4, Key::Alpha4},
                        {SDLK_p, Key::P},         {SDLK_SPACE, Key::Space},
                        {SDLK_F5, Key::F5},       {SDLK_CAPSLOCK, Key::None}};
  for (const Case& c : cases) {
    EXPECT_EQ(SdlInput::KeyOf(c.sdl), c.key) << c.sdl;
    // An unmapped key has no state to query, so just its mapping is checked.
    if (c.key == Key::None) continue;
    input.BeginFrame(0.016f);
    input.Handle(KeyEvent(c.sdl, true));
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << c.sdl;
    // Escape and Backspace share Key::Back, so the key must be up again before the next case
    // presses it.
    input.Handle(KeyEvent(c.sdl, false));
  }
}

TEST_F(SdlInputTest, ShakeKeyShakesTheAccelerometerForAMoment) {
  EXPECT_EQ(Input::acceleration().x, 0);
  input.BeginFrame(0.016f);
  input.Handle(KeyEvent(SDLK_s, true));
  EXPECT_TRUE(Input::GetKeyDown(Key::Shake));
  // A squared length above 4 means an acceleration longer than 2.
  EXPECT_GT(Input::acceleration().sqrMagnitude(), 4.0f);
  input.Handle(KeyEvent(SDLK_s, false));
  // The key is already up, so the shake must last by elapsed frame time and still be on halfway
  // through.
  for (float t = 0; t < SdlInput::kShakeSeconds / 2; t += 0.016f) input.BeginFrame(0.016f);
  EXPECT_GT(Input::acceleration().sqrMagnitude(), 4.0f);
  // A further full duration on top of the half takes the clock well past the end, where x is 0 and
  // z is -1 again.
  for (float t = 0; t < SdlInput::kShakeSeconds; t += 0.016f) input.BeginFrame(0.016f);
  EXPECT_EQ(Input::acceleration().x, 0);
  EXPECT_EQ(Input::acceleration().z, -1);
}
