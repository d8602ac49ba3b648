/*
 * Shows, hides or triggers scene elements from the bridge's state. Each handler that needs the
 * bridge looks it up anew through `ADManager::_instance`, because it may be absent: then the two
 * buttons hide themselves and `ADGGType` leaves its element visible.
 */
#include "services/ad_scene_parts.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

constexpr float kShortDelay = 0.01f;

}  // namespace

void ADGGType::OnActivate() {
  Invoke(kShortDelay, [this] {
    const ADManager* bridge = ADManager::_instance.get();
    if (bridge && bridge->ggtype == 0) object().SetActive(false);
  });
}

void loadingEnable::OnFirstFrame() {
  Invoke(kSeconds, [this] { object().SetActive(false); });
}

void InertEnable::Reset() {
  intime = 0;
  pending_ = 0;
}

void InertEnable::OnActivate() {
  ++intime;
  if (isdelay) {
    Invoke(kShortDelay, [this] { Ask(); });
  } else {
    Ask();
  }
}

void InertEnable::Ask() {
  engine::Log(object().name() + " InertEnable " + std::to_string(intime));
  ADManager* bridge = ADManager::_instance.get();
  // The count was raised before this test: with `startAdtime` 3, appearances 1 and 2 only log and
  // the third may ask.
  if (!bridge || intime < bridge->startAdtime || bridge->IsPending(pending_)) return;
  pending_ = bridge->setTimeOut(
      [] {
        // A second has passed since the request, so the bridge is looked up again instead of
        // captured.
        if (ADManager* b = ADManager::_instance.get()) b->showInsert();
      },
      1);
}

void MoreScript::OnFirstFrame() {
  const ADManager* bridge = ADManager::_instance.get();
  if (!bridge || !bridge->isGuoNei || !bridge->hasMore || bridge->isApplication)
    object().SetActive(false);
}

void MoreScript::clickMore() {
  if (ADManager* bridge = ADManager::_instance.get()) bridge->more();
}

void YszcScripte::OnFirstFrame() {
  const ADManager* bridge = ADManager::_instance.get();
  if (!bridge || !bridge->isGuoNei) object().SetActive(false);
}

void YszcScripte::clickMore() {
  if (ADManager* bridge = ADManager::_instance.get()) bridge->yizc();
}
