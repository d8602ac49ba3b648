/*
 * Carries the game's ad, toast and exit requests to the host as named calls with text arguments,
 * and routes the host's text answers back to the callbacks that wait for them. One video request
 * is held at a time, as a pair of actions or as a listener with an index, and its final answer
 * empties these fields before running them. The tick drives what is timed: banner, full-screen
 * ads, host polling and delayed actions. The first live instance does the work; the lifecycle
 * methods of a second one return early.
 */
#include "services/ad_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "services/kelto_platform.h"
#include "services/tq_alerts.h"

namespace {

constexpr const char* kOkButton = "确定";

}  // namespace

ADManager& ADManager::Install(engine::World& world) {
  if (ADManager* bridge = _instance.get()) return *bridge;
  engine::Object& object = world.CreateObject("ADManager");
  world.DontDestroyOnLoad(object);
  return object.AddComponent<ADManager>();
}

void ADManager::SetExitHandler(Action handler) {
  exitHandler_ = std::move(handler);
}

void ADManager::OnCreate() {
  if (_instance && _instance.get() != this) {
    // A later bridge removes itself; the first keeps its timers.
    world().Destroy(object());
    return;
  }
  _instance = this;
  world().DontDestroyOnLoad(object());
  // The region comes from the store the build is for.
  Locale_area = Kelto_Platform::current == PLATFORM::AndroidChina ? gnhw::CN : gnhw::EN;
  // Must be set before the first frame, where `getGGType` reads it.
  isGuoNei = Locale_area != gnhw::EN;
  // The receiver holds a reference that is checked on each message, not a bare `this`, so a
  // message that comes after the bridge is gone is dropped.
  engine::Services::Host().SetReceiver(
      [self = engine::Ref<ADManager>(this)](const std::string& message) {
        if (ADManager* bridge = self.get()) bridge->Receive(message);
      });
}

void ADManager::OnRemove() {
  // A removed duplicate must not take the receiver away from the bridge that is still working.
  if (_instance.get() != this) return;
  engine::Services::Host().SetReceiver(nullptr);
  _instance = nullptr;
}

void ADManager::OnFirstFrame() {
  if (_instance.get() != this) return;
  ggtype = getGGType();
  // Seconds to wait between full-screen ads: 1 for type 3, 20 for type 2, 60 for type 1, otherwise
  // none.
  insertTimeLimit = ggtype == 3 ? 1 : ggtype == 2 ? 20 : ggtype == 1 ? 60 : 0;
  // The publisher's splash logo belongs to the host's Chinese editions; this edition has none.
  showBanner();
}

void ADManager::Tick() {
  if (_instance.get() != this) return;
  // Unscaled time, so these timers keep their pace when the game's time is slowed or stopped.
  const float dt = time().unscaledDeltaTime;
  if (insertTimeCount > 0) insertTimeCount -= dt;
  bjgcount += dt;
  if (bjgcount >= bannertimejg) {
    bjgcount = 0;
    showBanner();
  }
  // The counter restarts even if `showInsert` declines because its own wait is still running; the
  // next try then comes a full `inserttime` later.
  if (!isGuoNei && hasInsert_Seconds) {
    insertcount += dt;
    if (insertcount >= inserttime) {
      insertcount = 0;
      showInsert();
    }
  }
  engine::Services::Host().Poll();
  // The due actions of this frame; one added meanwhile waits for the next frame.
  const size_t count = times.size();
  // Handles are collected instead of pointers, since an action may add or cancel entries and so
  // move the elements of `times`.
  std::vector<TimeOut> due;
  for (size_t i = 0; i < count; ++i) {
    times[i].seconds -= dt;
    if (times[i].seconds <= 0) due.push_back(times[i].handle);
  }
  for (TimeOut handle : due) {
    auto it = std::find_if(times.begin(), times.end(),
                           [handle](const Delayed& d) { return d.handle == handle; });
    if (it == times.end()) continue;  // cancelled by an action that ran before it
    // Taken out and erased before it runs: the action may then change `times` freely, and its own
    // handle is no longer pending.
    Action run = std::move(it->action);
    times.erase(it);
    if (run) run();
  }
}

void ADManager::Call(const std::string& method, const std::vector<std::string>& args) {
  engine::Services::Host().CallStatic(method, args);
}

int ADManager::getGGType() {
  ggtype = engine::Services::Host().CallInt("getGGtype");
  // Outside the Chinese build the host's answer is replaced by 3, so ads are never off there once
  // this has run.
  if (!isGuoNei) ggtype = 3;
  return ggtype;
}

void ADManager::showBanner() {
  if (ggtype != 0) Call("showBanner");
}

void ADManager::showInsert() {
  if (ggtype == 0 || insertTimeCount > 0) return;
  // The wait starts at the request, whatever the host then does. With a limit of 20, a call 5
  // seconds later is dropped.
  insertTimeCount = static_cast<float>(insertTimeLimit);
  Call("showInsert");
}

void ADManager::showFullScreenVideo() {
  if (ggtype != 0) Call("FullScreenVideo");
}

void ADManager::showNative(int x, int y, int size) {
  if (ggtype != 0) Call("showNative", {std::to_string(x), std::to_string(y), std::to_string(size)});
}

void ADManager::hideNative() {
  Call("hideNative");
}

// A new request replaces the callbacks of one still waiting. With ads off, `failure` runs before
// this returns.
void ADManager::showVideo(Action success, Action failure) {
  action = std::move(success);
  falsecb = std::move(failure);
  adcallback = nullptr;
  if (ggtype == 0) {
    // Ads are off: no video can be shown, so none is paid for.
    onVideoFailed();
    return;
  }
  Call("showVideo");
}

// The listener is kept as a plain pointer, so it must stay alive until the final answer or the
// next request.
void ADManager::showVideo(ADCallback* adc, int index) {
  action = nullptr;
  falsecb = nullptr;
  adcallback = adc;
  ADIndex = index;
  if (ggtype == 0) {
    onVideoFailed();
    return;
  }
  Call("showVideo");
}

void ADManager::enterOrraGameCenter(Action succcb) {
  evgcsuccb = std::move(succcb);
  Call("enterOrraGameCenter");
}

void ADManager::onEvent(const std::string& text) {
  Call("onEvent", {text});
}

void ADManager::yizc() {
  Call("yszc");
}

void ADManager::more() {
  Call("more");
}

void ADManager::showslts(int age, const std::string& content) {
  Call("slts", {std::to_string(age), content});
}

// Asks for a full-screen ad first, then takes the first way out there is: the host's own flow, the
// installed handler, or quitting the world.
void ADManager::exitGame() {
  showInsert();
  if (engine::Services::Host().hasExitFlow()) {
    Call("exitGame");
  } else if (exitHandler_) {
    exitHandler_();
  } else {
    world().Quit();
  }
}

void ADManager::androidToast(const std::string& text) {
  if (engine::Services::Host().showsToasts()) {
    Call("androidToast", {text});
    return;
  }
  // A host without toasts: the player is told through an alert.
  const SHOW_ERROR shown = TQAlerts::Show("", text, {"", kOkButton}, [](int) {});
  if (shown != SHOW_ERROR::OK)
    engine::LogWarning("ADManager: could not tell the player \"" + text +
                       "\": " + std::string(EnumName(shown)));
}

void ADManager::Tell(const char* chinese, const char* english) {
  // The region's language on the host's toasts; our own alerts speak the game's Chinese.
  const bool hostToasts = engine::Services::Host().showsToasts();
  androidToast(hostToasts && !isGuoNei ? english : chinese);
}

// Nothing runs inside this call, even for a zero delay; the action waits for a tick.
ADManager::TimeOut ADManager::setTimeOut(Action delayed, float seconds) {
  const TimeOut handle = ++lastTimeOut_;
  times.push_back({handle, seconds, std::move(delayed)});
  return handle;
}

bool ADManager::IsPending(TimeOut handle) const {
  return std::any_of(times.begin(), times.end(),
                     [handle](const Delayed& d) { return d.handle == handle; });
}

void ADManager::CancelTimeOut(TimeOut handle) {
  std::erase_if(times, [handle](const Delayed& d) { return d.handle == handle; });
}

void ADManager::Receive(std::string_view message) {
  if (message == "onVideoComplete") {
    onVideoComplete();
  } else if (message == "onVideoFailed") {
    onVideoFailed();
  } else if (message == "onVideoClose") {
    onVideoClose();
  } else if (message == "onVideoShow") {
    onVideoShow();
  } else if (message == "enterOrraGameCenterSucccess") {
    enterOrraGameCenterSucccess();
  } else if (message == "onHostExit") {
    onHostExit();
  } else {
    engine::LogWarning("ADManager: unknown answer '" + std::string(message) + "' from the host");
  }
}

// Moves the waiting callbacks out and clears the fields, so a callback may request another video
// without its new callbacks being wiped afterwards. Returns false when nothing was waiting.
bool ADManager::TakeVideo(Action& success, Action& failure, ADCallback*& listener, int& index) {
  success = std::exchange(action, nullptr);
  failure = std::exchange(falsecb, nullptr);
  listener = std::exchange(adcallback, nullptr);
  index = ADIndex;
  if (success || failure || listener) return true;
  // A late or repeated answer: the video it was for has had its answer.
  engine::LogWarning("ADManager: an answer from the host with no video waiting; nothing runs");
  return false;
}

void ADManager::onVideoComplete() {
  Action success, failure;
  ADCallback* listener = nullptr;
  int index = 0;
  if (!TakeVideo(success, failure, listener, index)) return;
  if (success) {
    success();
  } else if (listener) {
    listener->onVideoComplete(index);
  }
  Tell("成功获得奖励", "Reward for success");
}

void ADManager::onVideoFailed() {
  Action success, failure;
  ADCallback* listener = nullptr;
  int index = 0;
  if (!TakeVideo(success, failure, listener, index)) return;
  if (listener) listener->onVideoFailed(index);
  if (failure) failure();
  Tell("暂时无广告", "No advertising for the time being");
}

// A close that follows a completed video, with no new request between, finds the callbacks already
// taken and stops here, so the player is not told that the reward is lost.
void ADManager::onVideoClose() {
  Action success, failure;
  ADCallback* listener = nullptr;
  int index = 0;
  if (!TakeVideo(success, failure, listener, index)) return;
  if (listener) listener->onVideoClose(index);
  if (failure) failure();
  Tell("未观看完整视频无法获得奖励", "No reward for not watching full video");
}

void ADManager::onVideoShow() {
  // The listener is left in place, because the answer that ends the request is still to come.
  if (adcallback) adcallback->onVideoShow(ADIndex);
  Tell("观看完整视频可获得奖励", "Watch the full video for a reward");
}

void ADManager::enterOrraGameCenterSucccess() {
  // One visit, one reward: a repeated confirmation finds nothing to run.
  if (Action success = std::exchange(evgcsuccb, nullptr)) success();
}

void ADManager::onHostExit() {
  if (exitcb) exitcb();
}
