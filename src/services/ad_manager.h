// The game's side of the bridge to the publisher's host application, which owns the ads
// (banners, interstitials, native ads, full-screen and rewarded videos), the toasts, the exit
// confirmation and a few pages of its own. One bridge lives for the whole run on the scene
// object "ADManager": it calls the host's methods by name, paces banners and interstitials
// with timers in unscaled time (they run on while a battle is paused), runs delayed actions,
// and turns the host's answers into the pending video's success or failure action.
//
// Each rewarded video pays at most once: its pending actions are cleared by the first final
// answer (complete, failed or closed), so a late or repeated answer finds nothing to run. A
// video that cannot be shown (ads off) pays nothing: its failure action runs.
//
// Where the host has no toasts (the desktop), the player is told through an alert instead.
// Where it has no exit flow, `exitGame` runs the installed exit handler (by default the game
// quits).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The listener of an index-based video request.
class ADCallback {
 public:
  virtual ~ADCallback() = default;
  virtual void onVideoComplete(int index) = 0;
  virtual void onVideoFailed(int index) = 0;
  virtual void onVideoClose(int index) = 0;
  virtual void onVideoShow(int index) = 0;
};

class ADManager : public engine::Component {
 public:
  // The region of the edition.
  enum class gnhw : int { EN = 0, CN = 1, APP = 2 };
  using Action = std::function<void()>;
  // A delayed action's handle: 0 is none.
  using TimeOut = int;

  static inline engine::Ref<ADManager> _instance;

  // Makes the bridge's scene object, kept across scene loads, unless a bridge exists; answers
  // the bridge.
  static ADManager& Install(engine::World& world);
  // The exit of a host without an exit flow of its own (the game's exit dialog); none: quit.
  static void SetExitHandler(Action handler);

  // Editor values.
  bool hasMore = false;
  bool isApplication = false;
  bool hasInsert_Seconds = true;
  int startAdtime = 0;
  gnhw Locale_area = gnhw::EN;
  // The host activity's class name, given by the host's edition (the desktop host needs none).
  std::string calssl;

  bool isGuoNei = false;
  int ggtype = 0;
  float insertTimeCount = 0;
  int insertTimeLimit = 0;
  static constexpr float bannertimejg = 20;
  float bjgcount = 0;
  static constexpr float inserttime = 60;
  float insertcount = 0;

  // Calls to the host.
  void showBanner();
  void showInsert();
  void showFullScreenVideo();
  void showNative(int x, int y, int size);
  void hideNative();
  // A rewarded video: `action` runs when it was watched to the end, `falsecb` when it failed,
  // was closed early or cannot be shown.
  void showVideo(Action action, Action falsecb);
  void showVideo(ADCallback* adc, int index);
  void enterOrraGameCenter(Action succcb);
  void onEvent(const std::string& text);
  void yizc();
  void more();
  void showslts(int age, const std::string& content);
  void exitGame();
  void androidToast(const std::string& text);
  int getGGType();
  void logo() {}
  void reigstExitCb(Action action) { exitcb = std::move(action); }

  // Runs `action` after `seconds` of unscaled time; answers its handle. Actions added while
  // the due ones run wait for the next frame.
  TimeOut setTimeOut(Action action, float seconds);
  bool IsPending(TimeOut handle) const;
  void CancelTimeOut(TimeOut handle);

  // Answers from the host, by name ("onVideoComplete"...); unknown names are logged.
  void Receive(std::string_view message);
  void onVideoComplete();
  void onVideoFailed();
  void onVideoClose();
  void onVideoShow();
  void enterOrraGameCenterSucccess();
  void onHostExit();

  // A rewarded video waits for its answer.
  bool videoPending() const {
    return static_cast<bool>(action) || static_cast<bool>(falsecb) || adcallback;
  }

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnRemove() override;

 private:
  struct Delayed {
    TimeOut handle;
    float seconds;
    Action action;
  };
  void Call(const std::string& method, const std::vector<std::string>& args = {});
  // A toast of the host, or an alert where the host has none (always in Chinese there).
  void Tell(const char* chinese, const char* english);
  // Takes the pending video's actions and listener, leaving none pending; false (logged)
  // when no video was waiting.
  bool TakeVideo(Action& success, Action& failure, ADCallback*& listener, int& index);

  Action action, falsecb, evgcsuccb, exitcb;
  ADCallback* adcallback = nullptr;
  int ADIndex = 0;
  std::vector<Delayed> times;
  TimeOut lastTimeOut_ = 0;
  static inline Action exitHandler_;
};
