/*
 * Runs the once-a-day game-centre visit, using one stored date as its memory. `OnFirstFrame`
 * compares that date with today to decide on the button, `open` asks the bridge for the visit, and
 * the bridge's callback reaches `Rewarded`, which checks the date again, stores it and pays.
 */
#include "services/orra_script.h"

#include <chrono>

#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/clock.h"
#include "engine/storage/pref_store.h"
#include "services/ad_manager.h"

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.get()) o->SetActive(shown);
}

}  // namespace

// Ticks are moved to the Unix epoch, cut to whole days and packed as digits. For example, 90000
// seconds after the epoch is day 1, 2 January 1970, which gives 19700102.
int OrraScript::DateOf(engine::Ticks localTicks) {
  const engine::Ticks local = localTicks - engine::kUnixEpochTicks;
  const auto days = std::chrono::floor<std::chrono::days>(
      std::chrono::sys_seconds{std::chrono::seconds{local / engine::kTicksPerSecond}});
  const std::chrono::year_month_day date{days};
  return static_cast<int>(date.year()) * 10000 +
         static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(date.day()));
}

int OrraScript::Today() {
  return DateOf(engine::CurrentClock().LocalNow());
}

void OrraScript::OnFirstFrame() {
  const bool visited = engine::Prefs().GetInt(kDayKey, 0) == Today();
  const ADManager* bridge = ADManager::_instance.get();
  // The button needs both an unrewarded day and no `hasMore` from the bridge. A missing bridge
  // does not hide it.
  Show(btn1, !visited && !(bridge && bridge->hasMore));
}

void OrraScript::clickbtn() {
  Show(gamecenterLayer, true);
}

void OrraScript::open() {
  ADManager* bridge = ADManager::_instance.get();
  if (!bridge) return;
  // The callback holds a handle, not a bare pointer, because the confirmation may come after this
  // component is gone; it then does nothing.
  bridge->enterOrraGameCenter([self = engine::Ref<OrraScript>(this)] {
    if (OrraScript* script = self.get()) script->Rewarded();
  });
}

void OrraScript::Rewarded() {
  Show(btn1, false);
  Show(btn2, false);
  // The date is read once, so the check and the stored value agree even if midnight passes in
  // between.
  const int today = Today();
  if (engine::Prefs().GetInt(kDayKey, 0) == today) {
    engine::Log("OrraScript: today's visit has had its reward");
    return;
  }
  // The bridge only shows the message; without one the reward is still paid.
  if (ADManager* bridge = ADManager::_instance.get())
    bridge->androidToast("恭喜获得两倍暴击：1000金币和2个金牌的奖励");
  engine::Prefs().SetInt(kDayKey, today);
  Upgrade::AddCoins(kCoins);
  Upgrade::AddMedals(kMedals);
}
