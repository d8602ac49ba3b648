// The daily visit to the handset store's game centre: a button shown once a day (by the local
// date), a panel that opens the visit, and the reward the host confirms, 1000 coins and 2
// medals, paid once per day: a repeated or late confirmation of a day already rewarded pays
// nothing. The day is kept as the whole date (yyyymmdd): a day of the month alone would take
// the same day of a later month for one already rewarded. An older save's day of the month
// (1 to 31) matches no date, so its next visit pays once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/device/clock.h"

class OrraScript : public engine::Component {
 public:
  static constexpr const char* kDayKey = "orra_gamecenter_day";
  static constexpr int kCoins = 1000;
  static constexpr int kMedals = 2;

  engine::Ref<engine::Object> gamecenterLayer;
  engine::Ref<engine::Object> btn1;
  engine::Ref<engine::Object> btn2;

  // The local date as yyyymmdd.
  static int Today();
  static int DateOf(engine::Ticks local);

  void OnFirstFrame() override;
  void clickbtn();
  void open();

 private:
  void Rewarded();
};
