/*
 * Lives are read afresh each frame and drive the heart colours, the timer text and the switched
 * groups, so no state is kept here between frames.
 */
#include "screens/health_bar.h"

#include "battle/const.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

const engine::Color kFull{1, 59 / 255.0f, 59 / 255.0f, 1};
const engine::Color kSpent{47 / 255.0f, 94 / 255.0f, 121 / 255.0f, 1};

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

void SwitchAll(const std::vector<engine::Ref<engine::Object>>& objects, bool on) {
  for (const auto& ref : objects)
    if (engine::Object* o = ref.get()) o->SetActive(on);
}

}  // namespace

// The added second carries into the minutes: 59 seconds left reads "01:00", and 0 reads "00:01",
// so the running timer does not show "00:00" for a wait of zero.
std::string HealthBar::TimerText(int secondsToNext) {
  const int s = secondsToNext + 1;
  return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

void HealthBar::Tick() {
  const int lives = Upgrade::GetLifes();
  for (int i = 0; i < CONST::MAX_LIFE_COUNT && i < static_cast<int>(hearts.size()); ++i)
    if (engine::Image* heart = hearts[static_cast<size_t>(i)].get())
      heart->color = i < lives ? kFull : kSpent;
  const bool counting = Upgrade::GetLifes() < CONST::MAX_LIFE_COUNT;
  if (engine::Text* label = timer.get())
    label->text = counting ? TimerText(Upgrade::GetNextSeconds()) : "MAX";
  SwitchAll(showTimers, counting);
  // The two tests are opposites, so `noLifes` and `isLifes` swap places.
  SwitchAll(noLifes, lives <= 0);
  SwitchAll(isLifes, lives > 0);
}
