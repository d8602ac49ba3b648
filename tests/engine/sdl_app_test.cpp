// The window host on SDL's dummy video driver: frames run and are drawn, focus pauses the app,
// closing the window quits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/clip_library.h"
#include "engine/backend/headless/test_host.h"
#include "engine/backend/sdl/mixer_functions.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/backend/sdl/sdl_functions.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

std::vector<std::string> events;

class Watcher : public Component {
 public:
  void Tick() override {
    ++ticks;
    if (ticks == 2) Push(SDL_WINDOWEVENT_FOCUS_LOST);
    if (ticks == 3) Push(SDL_WINDOWEVENT_FOCUS_GAINED);
    if (ticks == 4) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SdlFunctions::Opened().PushEvent(&quit);
    }
  }
  void OnAppPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnAppQuit() override { events.push_back("quit"); }
  int ticks = 0;

 private:
  static void Push(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SdlFunctions::Opened().PushEvent(&e);
  }
};

}  // namespace

TEST(SdlApp, RunsFramesPausesOnFocusLossAndQuitsWhenClosed) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  events.clear();
  TestHost host;
  host.world().CreateObject("camera").AddComponent<Camera>();
  Watcher& watcher = host.world().CreateObject("watcher").AddComponent<Watcher>();
  int sizes = 0;
  WindowOptions options;
  options.sound = false;
  options.maxFrames = 50;
  options.onScreenSize = [&](int w, int h) {
    ++sizes;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
  };
  EXPECT_EQ(RunWindowed(host.world(), options), 0);
  EXPECT_EQ(watcher.ticks, 4);
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_EQ(sizes, 1);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_TRUE(host.log().Contains("Renderer:"));
}

namespace {

// Notes how many mixer channels sound once the device is open (it opens beside the first
// frames; the plays start in the audio step of the frame it joins).
class Listener : public Component {
 public:
  void Tick() override {
    ++ticks;
    std::string error;
    const MixerFunctions* mix = AudioDevice::current() ? MixerFunctions::Open(error) : nullptr;
    if (mix && ticks > joinedAt + 1 && joinedAt > 0) heard = mix->Playing(-1);
    if (mix && joinedAt == 0) joinedAt = ticks;
  }
  int ticks = 0;
  int joinedAt = 0;
  int heard = -1;
};

}  // namespace

TEST(SdlApp, MusicStartedBeforeTheWindowOpensIsHeard) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TestHost host;
  ClipLibrary clips;
  std::string error;
  ASSERT_TRUE(clips.LoadText("tune.json", R"({"wave": "sine", "sustain": 2})", error));
  Object& music = host.world().CreateObject("music");
  auto& source = music.AddComponent<AudioSource>();
  source.clip = clips.Find("tune");
  source.loop = true;
  source.Play();
  Listener& listener = music.AddComponent<Listener>();
  WindowOptions options;
  options.clips = &clips;
  options.maxFrames = 600;  // ten seconds at most for the device to open
  options.betweenFrames = [&listener] { return listener.heard < 0; };
  EXPECT_EQ(RunWindowed(host.world(), options), 0);
  EXPECT_EQ(listener.heard, 1);
}

// Without a GPU (SDL's dummy driver has none) the window is drawn by our own rasteriser, also
// when the GPU is asked for; the frame lands in the window's pixels in their own layout.
TEST(SdlApp, WithoutAGpuOurRasteriserDrawsIntoTheWindow) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (const char* asked : {"", "software", "gpu"}) {
    SCOPED_TRACE(asked);
    setenv("MARROWFALL_RENDERER", asked, 1);
    TestHost host;
    Camera& camera = host.world().CreateObject("camera").AddComponent<Camera>();
    camera.backgroundColor = Color(0.2f, 0.6f, 1.0f);
    WindowOptions options;
    options.sound = false;
    options.maxFrames = 2;
    SdlApp app(host.world(), options);
    ASSERT_TRUE(app.Open());
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(host.log().Contains("Renderer: our own rasteriser"));
    // Left to itself the app tries the GPU where the machine has a GPU device.
    if (*asked) {
      EXPECT_EQ(host.log().Contains("No accelerated renderer"), std::string(asked) == "gpu");
    }
    SDL_Surface* surface = SdlFunctions::Opened().GetWindowSurface(app.window());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_XRGB8888);
    const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[surface->w * 10 + 10];
    EXPECT_EQ(pixel & 0xFFFFFF, 0x3399FFu);
  }
  unsetenv("MARROWFALL_RENDERER");
}
