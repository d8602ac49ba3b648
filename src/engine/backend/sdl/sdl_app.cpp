/*
 * Runs the game in an SDL window: opens it, picks a GPU renderer or the software rasteriser, then
 * loops over events, the world's frame and the wait for the next one. Open must succeed before
 * Run. Drawing and sound reach the world as steps that call back into the app, so the destructor
 * takes them out first. Sound opens on a thread of its own and the audio step adopts it once
 * ready. Device, text and rasteriser are made and dropped together.
 */
#include "engine/backend/sdl/sdl_app.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/sdl/pixel_device.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_functions.h"
#include "engine/backend/sdl/sdl_rasterizer.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/backend/sdl/texture_store.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/url_opener.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;

// Unset, empty and "0" mean no; any other value, even "false", means yes.
bool SoftwareAskedFor() {
  const char* value = std::getenv("MARROWFALL_SOFTWARE_RENDERER");
  return value && *value && std::strcmp(value, "0") != 0;
}

// Whether to draw with the GPU: MARROWFALL_RENDERER=gpu or =software decides; otherwise the GPU
// when the machine shows one. Without a GPU device the graphics driver would draw in software
// itself, slower than our own rasteriser and with a hundred megabytes more.
bool GpuWanted(bool softwareAsked) {
  // Either request for software wins over MARROWFALL_RENDERER=gpu.
  if (softwareAsked || SoftwareAskedFor()) return false;
  const char* value = std::getenv("MARROWFALL_RENDERER");
  if (value && std::strcmp(value, "gpu") == 0) return true;
  if (value && std::strcmp(value, "software") == 0) return false;
  // With an error code, a missing /dev/dri gives an empty loop instead of an exception, and the
  // answer is then software.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace

SdlApp::SdlApp(World& world, WindowOptions options) : world_(world), options_(std::move(options)) {}

// Also runs after an Open that stopped halfway, so each part is checked before it is undone. The
// steps hold `this` and go first; the renderer goes before the window it draws into.
SdlApp::~SdlApp() {
  world_.SetRenderStep(nullptr);
  world_.SetAudioStep(nullptr);
  // The opening thread works on a raw pointer to the device, which must therefore outlive it.
  if (audioOpening_.valid()) audioOpening_.wait();
  if (AudioDevice::current() == audio_.get()) AudioDevice::SetCurrent(nullptr);
  audio_.reset();
  DropRenderer();
  if (window_) sdl_->DestroyWindow(window_);
  if (videoStarted_) sdl_->QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlApp::Open() {
  std::string error;
  sdl_ = SdlFunctions::Open(error);
  if (!sdl_) {
    LogError("Cannot open the game's window: " + error);
    return false;
  }
  if (sdl_->InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError(std::string("Cannot open the game's window: ") + sdl_->GetError());
    return false;
  }
  videoStarted_ = true;
  // The window opens links in the player's browser (only http and https reach here).
  UrlOpener::Install(
      [sdl = sdl_](const std::string& url) { return sdl->OpenURL(url.c_str()) == 0; });
  // Asks for linear filtering; SDL reads the hint when a texture is created, so it is set before
  // there are any.
  sdl_->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (options_.sound) StartAudio();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = sdl_->CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
  if (!window_) {
    LogError(std::string("Cannot open the game's window: ") + sdl_->GetError());
    return false;
  }
  sdl_->SetWindowMinimumSize(window_, 320, 180);
  if (!MakeRenderer(GpuWanted(options_.softwareRenderer))) return false;

  world_.SetRenderStep([this] { DrawFrame(); });
  Input::SetTouchSupported(false);
  Input::SetMousePresent(true);
  FollowSize();
  return true;
}

void SdlApp::StartAudio() {
  ClipLibrary& clips = options_.clips ? *options_.clips : ClipLibrary::shared();
  audio_ = std::make_unique<SdlAudioDevice>(clips);
  // Opening the sound device and synthesising every clip takes longer than the rest of the
  // start on some machines: it runs beside the window's start and its first frames.
  audioOpening_ = std::async(std::launch::async, [device = audio_.get(), sdl = sdl_] {
    const bool open = device->Open();
    sdl->TLSCleanup();  // SDL keeps per-thread data (its error text) for threads not its own
    return open;
  });
  world_.SetAudioStep([this] { StepAudio(); });
}

// Does nothing until the opening thread is done, asking with a zero wait so that no frame is held
// up. Taking the result with get() leaves the future invalid, so the adoption below happens once.
// A failed opening drops the device, and later steps pass by in silence.
void SdlApp::StepAudio() {
  if (audioOpening_.valid()) {
    if (audioOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (!audioOpening_.get()) audio_.reset();
    if (!audio_) return;
    AudioDevice::SetCurrent(audio_.get());
    // Sources that started before there was a device (music of the first scene) sound now.
    for (AudioSource* source : world_.FindAll<AudioSource>())
      if (source->isPlaying()) audio_->Play(*source);
  }
  if (audio_) audio_->Update();
}

// Falls back to the software device when the GPU was not asked for or its renderer could not be
// created; false only when the window gives no surface either. Text and rasteriser keep pointers
// to the device, so they are made after it.
bool SdlApp::MakeRenderer(bool gpu) {
  DropRenderer();
  if (gpu) {
    renderer_ = sdl_->CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_) {
      device_ = std::make_unique<SdlRenderDevice>(renderer_, TextureStore::shared());
      SDL_RendererInfo info;
      if (sdl_->GetRendererInfo(renderer_, &info) == 0) Log(std::string("Renderer: ") + info.name);
    } else {
      LogWarning(std::string("No accelerated renderer (") + sdl_->GetError() +
                 "); drawing with our own.");
    }
  }
  if (!device_) {
    // The window's own pixels, without SDL making a GPU renderer for them behind our back.
    sdl_->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!sdl_->GetWindowSurface(window_)) {
      LogError(std::string("Cannot draw into the game's window: ") + sdl_->GetError());
      return false;
    }
    auto own = std::make_unique<PixelDevice>(TextureStore::shared());
    // A second, non-owning pointer to the same device: being non-null is also how the other
    // methods know that frames go to the window surface.
    own_ = own.get();
    device_ = std::move(own);
    Log("Renderer: our own rasteriser");
  }
  text_ = std::make_unique<SdlText>(device_.get());
  rasterizer_ = std::make_unique<SdlRasterizer>(*device_, text_.get());
  return true;
}

// Takes things down in reverse order of making, users before what they use; the SDL renderer goes
// last because the GPU device was built on it. Harmless when nothing has been made.
void SdlApp::DropRenderer() {
  rasterizer_.reset();
  text_.reset();
  device_.reset();
  own_ = nullptr;
  if (renderer_) sdl_->DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

bool SdlApp::fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so desktop fullscreen is recognised too.
  return window_ && (sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlApp::ToggleFullscreen() {
  if (window_) sdl_->SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Window units and pixels can differ: on a high-DPI screen a 640x360 window may have 1280x720
// pixels. Input gets both sizes; the screen and the callback get pixels.
void SdlApp::FollowSize() {
  int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
  sdl_->GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_Surface* surface = own_ ? sdl_->GetWindowSurface(window_) : nullptr;
  if (surface) {
    width = surface->w;
    height = surface->h;
  } else if (!renderer_ || sdl_->GetRendererOutputSize(renderer_, &width, &height) != 0) {
    width = windowWidth;
    height = windowHeight;
  }
  input_.SetSizes(windowWidth, windowHeight, width, height);
  // Run calls this every frame, so the screen and the callback hear only of real changes.
  if (width == pixelWidth_ && height == pixelHeight_) return;
  pixelWidth_ = width;
  pixelHeight_ = height;
  Screen::SetSize(width, height);
  if (options_.onScreenSize) options_.onScreenSize(width, height);
}

void SdlApp::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      world_.Quit();
      return;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // `paused_` makes a repeated focus event harmless. Held keys are released because their
          // key-up may go to another window and never arrive here.
          if (!paused_) {
            paused_ = true;
            Input::ReleaseAll();
            world_.SetAppPaused(true);
          }
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (paused_) {
            paused_ = false;
            world_.SetAppPaused(false);
          }
          return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          FollowSize();
          return;
        default:
          return;
      }
    case SDL_KEYDOWN:
      // Ignoring repeats keeps a held key from flipping the window back and forth. The press that
      // toggles is not passed on to the game's input.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 || ((e.key.keysym.sym == SDLK_RETURN ||
                                                              e.key.keysym.sym == SDLK_KP_ENTER) &&
                                                             (e.key.keysym.mod & KMOD_ALT)))) {
        ToggleFullscreen();
        return;
      }
      break;
    default:
      break;
  }
  input_.Handle(e);
}

void SdlApp::DrawFrame() {
  if (!rasterizer_) return;
  frame_.BuildFrame(world_);
  if (!own_) {
    rasterizer_->Draw(frame_.list(), View::Of(Camera::main()), pixelWidth_, pixelHeight_);
    return;
  }
  // Our own rasteriser draws straight into the window's pixels where their layout is one it
  // writes, and through SDL's conversion otherwise. A resize makes a new surface.
  SDL_Surface* surface = sdl_->GetWindowSurface(window_);
  if (!surface) return;
  const Uint32 format = surface->format->format;
  // SDL names packed formats from the highest byte down, so on a little-endian machine ABGR8888
  // lies in memory with red first and ARGB8888 with blue first.
  const bool redFirst = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888;
  const bool blueFirst = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888;
  const bool locked = SDL_MUSTLOCK(surface) && sdl_->LockSurface(surface) == 0;
  // In any other layout the target is null and the frame stays in the device's own pixels, from
  // which it is converted below.
  own_->SetTarget(redFirst || blueFirst ? surface->pixels : nullptr, surface->pitch, redFirst);
  rasterizer_->Draw(frame_.list(), View::Of(Camera::main()), surface->w, surface->h);
  // The surface's pixels are lent for this one draw; a resize would leave the device with a stale
  // pointer.
  own_->SetTarget(nullptr, 0, true);
  if (!redFirst && !blueFirst)
    sdl_->ConvertPixels(own_->width(), own_->height(), SDL_PIXELFORMAT_RGBA32, own_->pixels(),
                        own_->width() * 4, format, surface->pixels, surface->pitch);
  if (locked) sdl_->UnlockSurface(surface);
  sdl_->UpdateWindowSurface(window_);
}

// One turn takes the events, follows the size, runs the world's frame and then waits out the rest
// of the frame's time. Each frame is told how long the turn before it took; the first has none to
// measure and assumes 1/60 s.
int SdlApp::Run() {
  const double frequency = static_cast<double>(sdl_->GetPerformanceFrequency());
  Uint64 last = sdl_->GetPerformanceCounter();
  double seconds = 1.0 / kDefaultFrameRate;
  int frames = 0;
  while (!world_.quitting()) {
    const Uint64 start = sdl_->GetPerformanceCounter();
    input_.BeginFrame(static_cast<float>(seconds));
    SDL_Event event;
    while (sdl_->PollEvent(&event)) HandleEvent(event);
    // A quit among the events ends the loop before another world frame is run.
    if (world_.quitting()) break;
    FollowSize();
    if (options_.betweenFrames && !options_.betweenFrames()) break;
    world_.Frame(static_cast<float>(seconds));
    if (options_.maxFrames > 0 && ++frames >= options_.maxFrames) break;

    const int rate =
        world_.time().targetFrameRate > 0 ? world_.time().targetFrameRate : kDefaultFrameRate;
    const Uint64 deadline = start + static_cast<Uint64>(frequency / rate);
    for (Uint64 now = sdl_->GetPerformanceCounter(); now < deadline;
         now = sdl_->GetPerformanceCounter()) {
      const double ms = static_cast<double>(deadline - now) * 1000.0 / frequency;
      // Sleeps up to a millisecond short, since a delay may overrun: with 10.4 ms left it asks for
      // 9. In the last 2 ms it only yields and looks at the clock again.
      sdl_->Delay(ms > 2 ? static_cast<Uint32>(ms - 1) : 0);
    }
    const Uint64 now = sdl_->GetPerformanceCounter();
    // Measured from the end of one wait to the end of the next, so it covers the work and the wait
    // together.
    seconds = static_cast<double>(now - last) / frequency;
    last = now;
  }
  return 0;
}

int RunWindowed(World& world, const WindowOptions& options) {
  SdlApp app(world, options);
  if (!app.Open()) return kExitNoWindow;
  return app.Run();
}

}  // namespace engine
