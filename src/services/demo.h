// The sample of the host-application bridge: a button for each of its calls (interstitial,
// full-screen video, rewarded video, event, banner, native ad, age notice, more games, privacy
// page, exit, game centre). The rewarded video's reward adds one to the count kept under
// "gooditme" and shows it. The buttons hide 2 s after the start and come back at 4 s; the host's
// country code is logged.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class Demo : public engine::Component {
 public:
  static constexpr const char* kGoodKey = "gooditme";
  engine::Ref<engine::Text> goodnum;
  engine::Ref<engine::Object> menu;

  void OnCreate() override;
  void OnFirstFrame() override;
  void hide();
  void show();

  void showInsert();
  void showInsertVideo();
  void showVideo();
  void onEvent();
  void showBanner();
  void hidNative();
  void showNative();
  void slts();
  void more();
  void yszc();
  void exitgame();
  void enterGameCenter();

  // Shows the count kept under "gooditme".
  void ShowCount();
};
