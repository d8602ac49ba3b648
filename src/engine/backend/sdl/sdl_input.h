// Feeds the engine's input state from SDL events: the mouse as the one finger (mouse events
// that SDL made up from a touch screen are ignored; the first finger on a touch screen drives
// the mouse instead, so nothing arrives twice), Esc and Backspace as the back key, the digits,
// letters and the few other keys the game reads, and the shake key: S shakes the accelerometer
// for a moment.
//
// Window positions (top-left origin, window points) become screen pixels with the origin at the
// lower left, scaled to the renderer's pixel size.
#pragma once

union SDL_Event;

namespace engine {

enum class Key : int;

class SdlInput {
 public:
  // Window size in points and the drawing size in pixels (they differ on high-density screens).
  void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  // Ages the input for a new frame and moves the accelerometer while a shake lasts.
  void BeginFrame(float seconds);
  // Takes one event; answers whether it was input.
  bool Handle(const SDL_Event& event);

  // The engine key of an SDL key code (Key::None for keys the game does not read).
  static Key KeyOf(int sdlKey);

  // How long one press of the shake key shakes, in seconds.
  static constexpr float kShakeSeconds = 0.4f;

 private:
  float ScaleX() const;
  float ScaleY() const;

  int windowWidth_ = 1280, windowHeight_ = 720;
  int pixelWidth_ = 1280, pixelHeight_ = 720;
  float shakeLeft_ = 0;
  float shakeTime_ = 0;
  long long finger_ = -1;  // the finger that drives the mouse
};

}  // namespace engine
