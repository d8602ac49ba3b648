/*
 * Forwards menu presses to the bridge and pays the sample reward into the preference store. Each
 * handler fetches the bridge when pressed and does nothing when there is none. The count lives in
 * the store, not in the component, so the label is redrawn by reading it back.
 */
#include "services/demo.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/services.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text.h"
#include "services/ad_manager.h"

namespace {

ADManager* Bridge() {
  return ADManager::_instance.get();
}

}  // namespace

void Demo::ShowCount() {
  if (engine::Text* t = goodnum.get())
    t->text = std::to_string(engine::Prefs().GetInt(kGoodKey, 0));
}

void Demo::OnCreate() {
  ShowCount();
}

void Demo::OnFirstFrame() {
  Invoke(2, [this] { hide(); });
  Invoke(4, [this] { show(); });
  engine::Log("country code " + std::to_string(engine::Services::Host().CallInt("getCountryCode")));
}

void Demo::hide() {
  if (engine::Object* m = menu.get()) m->SetActive(false);
}

void Demo::show() {
  if (engine::Object* m = menu.get()) m->SetActive(true);
}

void Demo::showInsert() {
  if (ADManager* b = Bridge()) b->showInsert();
}
void Demo::showInsertVideo() {
  if (ADManager* b = Bridge()) b->showFullScreenVideo();
}
void Demo::showVideo() {
  ADManager* b = Bridge();
  if (!b) return;
  b->showVideo(
      [self = engine::Ref<Demo>(this)] {
        engine::Log("这里写获得奖励的方法");
        // A missing key reads as 0, so the first reward stores 1 and a stored 4 becomes 5.
        engine::Prefs().SetInt(kGoodKey, engine::Prefs().GetInt(kGoodKey, 0) + 1);
        if (Demo* demo = self.get()) demo->ShowCount();
      },
      nullptr);
}
void Demo::onEvent() {
  if (ADManager* b = Bridge()) b->onEvent("enterGame");
}
void Demo::showBanner() {
  if (ADManager* b = Bridge()) b->showBanner();
}
void Demo::hidNative() {
  if (ADManager* b = Bridge()) b->hideNative();
}
void Demo::showNative() {
  if (ADManager* b = Bridge()) b->showNative(30, 10, 40);
}
void Demo::slts() {
  if (ADManager* b = Bridge()) b->showslts(16, "");
}
void Demo::more() {
  if (ADManager* b = Bridge()) b->more();
}
void Demo::yszc() {
  if (ADManager* b = Bridge()) b->yizc();
}
void Demo::exitgame() {
  if (ADManager* b = Bridge()) b->exitGame();
}
void Demo::enterGameCenter() {
  if (ADManager* b = Bridge()) b->enterOrraGameCenter([] { engine::Log("获得奖励"); });
}
