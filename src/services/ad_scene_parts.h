// Small scene components that tie scene elements to the host bridge (`ADManager`):
//
// - `ADGGType` hides its element, shortly after it appears, when ads are off (ad type 0).
// - `loadingEnable` hides its loading element two seconds after its first frame.
// - `InertEnable` counts the appearances of all such elements in the run and, from the
//   bridge's `startAdtime` on, asks for an interstitial one second after one appears (one
//   request at a time: while one waits, further appearances ask for none).
// - `MoreScript` and `YszcScripte` are the buttons of the host's "more" and privacy pages:
//   the first is shown only in the Chinese edition with a "more" page outside the host
//   application, the second only in China.
#pragma once

#include "engine/core/component.h"
#include "services/ad_manager.h"

class ADGGType : public engine::Component {
 public:
  void OnActivate() override;
};

class loadingEnable : public engine::Component {
 public:
  static constexpr float kSeconds = 2;
  void OnFirstFrame() override;
};

class InertEnable : public engine::Component {
 public:
  // Log and ask 0.01 s after the appearance instead of at once.
  bool isdelay = false;
  // Appearances of every `InertEnable` element in the run.
  static inline int intime = 0;

  void OnActivate() override;
  // Forgets the count and the waiting request (a new run of the game).
  static void Reset();

 private:
  void Ask();
  static inline ADManager::TimeOut pending_ = 0;
};

class MoreScript : public engine::Component {
 public:
  void OnFirstFrame() override;
  void clickMore();
};

class YszcScripte : public engine::Component {
 public:
  void OnFirstFrame() override;
  void clickMore();
};
