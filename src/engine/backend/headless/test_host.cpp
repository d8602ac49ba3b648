/*
 * Sets up shared engine state for one test (clock, random seed, screen, input, preferences, data
 * path) and unloads the world before withdrawing the clock and store. Because that state is
 * global, two hosts alive together would overwrite each other's. Scripted gestures only feed
 * Input; a frame run afterwards lets the world see them.
 */
#include "engine/backend/headless/test_host.h"

#include <cstdlib>
#include <system_error>

#include "engine/device/random.h"
#include "engine/render/screen.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"

namespace engine {

TestHost::TestHost(const TestHostOptions& options) : HeadlessHost(options.frameSeconds) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "marrowfall-test-XXXXXX").string();
  // mkdtemp overwrites the trailing X characters in place, hence the mutable string. On failure
  // the folder stays empty and the destructor removes nothing.
  if (mkdtemp(pattern.data())) dataFolder_ = pattern;
  SetPersistentDataPath(dataFolder_);
  SetClock(&clock_);
  Random::InitState(options.seed);
  Screen::SetSize(options.screenWidth, options.screenHeight);
  Input::Reset();
  Input::SetTouchSupported(true);
  previousPrefs_ = SetPrefs(std::make_unique<MemoryPrefStore>());
#ifdef MF_SOURCE_DATA_DIR
  SetDataRoot(MF_SOURCE_DATA_DIR);
#endif
}

TestHost::~TestHost() {
  // Removal hooks still see the test's clock, store and folder.
  world().UnloadAll();
  SetClock(nullptr);
  SetPrefs(std::move(previousPrefs_));
  Input::Reset();
  std::error_code ignored;
  if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

void TestHost::RunFrames(int frames) {
  for (int i = 0; i < frames && !world().quitting(); ++i) {
    world().Frame(frameSeconds());
    // Ageing follows the frame, so input fed between calls is still fresh when the next frame
    // reads it.
    Input::BeginFrame();
  }
}

bool TestHost::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  // Rounds to the nearest frame: 0.11 s at 1/60 s is 6.6, so 7 frames.
  const int frames = static_cast<int>(maxSeconds / frameSeconds() + 0.5f);
  for (int i = 0; i < frames && !world().quitting(); ++i) {
    RunFrames(1);
    if (done()) return true;
  }
  // Also covers zero frames and a world that is already quitting.
  return done();
}

void TestHost::UseMouse(bool mouse) {
  useMouse_ = mouse;
  Input::SetTouchSupported(!mouse);
  Input::SetMousePresent(true);
}

namespace {

MouseButton ButtonOf(int finger) {
  return finger == 1 ? MouseButton::Right : finger == 2 ? MouseButton::Middle : MouseButton::Left;
}

}  // namespace

void TestHost::Press(Vec2 screen, int finger) {
  if (useMouse_) {
    Input::FeedMousePosition(screen);
    Input::FeedMouseButton(ButtonOf(finger), true);
  } else {
    Input::FeedTouchDown(finger, screen);
  }
}

void TestHost::Move(Vec2 screen, int finger) {
  if (useMouse_)
    Input::FeedMousePosition(screen);
  else
    Input::FeedTouchMove(finger, screen);
}

void TestHost::Release(int finger) {
  if (useMouse_) {
    Input::FeedMouseButton(ButtonOf(finger), false);
    return;
  }
  // A touch lifts at its last known position; an unknown finger feeds nothing.
  for (const Touch& t : Input::touches())
    if (t.fingerId == finger) {
      Input::FeedTouchUp(finger, t.position);
      return;
    }
}

void TestHost::Release(Vec2 screen, int finger) {
  Move(screen, finger);
  Release(finger);
}

void TestHost::Tap(Vec2 screen, int finger) {
  Press(screen, finger);
  Release(finger);
}

void TestHost::Hover(Vec2 screen) {
  Input::FeedMousePosition(screen);
}

void TestHost::LoseTouches() {
  Input::ClearTouches();
}

void TestHost::TapKey(Key key) {
  Input::FeedKey(key, true);
  Input::FeedKey(key, false);
}

}  // namespace engine
