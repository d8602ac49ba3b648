#include "engine/backend/sdl/sdl_app.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_functions.h"
#include "engine/backend/sdl/sdl_rasterizer.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/backend/sdl/sdl_texture_cache.h"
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

bool SoftwareAskedFor() {
  const char* value = std::getenv("MARROWFALL_SOFTWARE_RENDERER");
  return value && *value && std::strcmp(value, "0") != 0;
}

}  // namespace

SdlApp::SdlApp(World& world, WindowOptions options) : world_(world), options_(std::move(options)) {}

SdlApp::~SdlApp() {
  world_.SetRenderStep(nullptr);
  world_.SetAudioStep(nullptr);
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
  if (!MakeRenderer(options_.softwareRenderer || SoftwareAskedFor())) return false;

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

bool SdlApp::MakeRenderer(bool software) {
  DropRenderer();
  if (!software) {
    renderer_ = sdl_->CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_)
      LogWarning(std::string("No accelerated renderer (") + sdl_->GetError() +
                 "); drawing with the software renderer.");
  }
  if (!renderer_) {
    SDL_Surface* surface = sdl_->GetWindowSurface(window_);
    renderer_ = surface ? sdl_->CreateSoftwareRenderer(surface) : nullptr;
    onSurface_ = renderer_ != nullptr;
  }
  if (!renderer_) {
    LogError(std::string("Cannot draw into the game's window: ") + sdl_->GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (sdl_->GetRendererInfo(renderer_, &info) == 0) Log(std::string("Renderer: ") + info.name);
  textures_ = std::make_unique<SdlTextureCache>(renderer_, TextureStore::shared());
  text_ = std::make_unique<SdlText>(renderer_);
  rasterizer_ = std::make_unique<SdlRasterizer>(renderer_, *textures_, text_.get());
  return true;
}

void SdlApp::DropRenderer() {
  rasterizer_.reset();
  text_.reset();
  textures_.reset();
  if (renderer_) sdl_->DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

bool SdlApp::fullscreen() const {
  return window_ && (sdl_->GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlApp::ToggleFullscreen() {
  if (window_) sdl_->SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlApp::FollowSize() {
  int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
  sdl_->GetWindowSize(window_, &windowWidth, &windowHeight);
  if (sdl_->GetRendererOutputSize(renderer_, &width, &height) != 0) {
    width = windowWidth;
    height = windowHeight;
  }
  input_.SetSizes(windowWidth, windowHeight, width, height);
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
          // A software renderer draws into the window's surface, which a resize replaces.
          if (onSurface_) MakeRenderer(true);
          FollowSize();
          return;
        default:
          return;
      }
    case SDL_KEYDOWN:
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
  rasterizer_->Draw(frame_.list(), View::Of(Camera::main()), pixelWidth_, pixelHeight_);
  sdl_->RenderPresent(renderer_);
  if (onSurface_) sdl_->UpdateWindowSurface(window_);
}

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
      sdl_->Delay(ms > 2 ? static_cast<Uint32>(ms - 1) : 0);
    }
    const Uint64 now = sdl_->GetPerformanceCounter();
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
