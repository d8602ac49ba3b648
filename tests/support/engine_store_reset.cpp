// The engine's part of the reset between tests.
#include "engine/anim/figure.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/device/clock.h"
#include "engine/device/device_id.h"
#include "engine/device/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/services/services.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "static_store_reset.h"

namespace test_support {

// Replaces or clears the engine's static state so that nothing carries over between tests. The
// test main's listener calls it before each test's SetUp, after ResetGameStores, so whatever a
// fixture installs later stays in place for its test.
void ResetEngineStores() {
  // A new memory store drops the keys written before.
  engine::SetPrefs(std::make_unique<engine::MemoryPrefStore>());
  engine::SetClock(nullptr);
  // The fixed seed gives each test the same random sequence, whichever test ran before it.
  engine::Random::InitState(1);
  engine::ForgetPaths();
  engine::ForgetInstallId();
  engine::Screen::SetSize(1280, 720);
  engine::Input::Reset();
  engine::SceneRegistry::Clear();
  engine::TemplateRegistry::Clear();
  engine::FigureLibrary::Clear();
  engine::ClipLibrary::shared().Clear();
  engine::AudioListener::SetVolume(1);
  engine::AudioDevice::SetCurrent(nullptr);
  engine::SdlText::ForgetSystemFont();
  engine::Services::Reset();
  engine::HttpService::testLoopback = false;
  engine::SetLogEcho(true);
  engine::SetLogVerbose(false);
}

}  // namespace test_support
