// The wallet's locations, shop badge counts and gadget record.
#include <algorithm>

#include "battle/const.h"
#include "economy/application_statistics.h"
#include "economy/kelto_progress.h"
#include "economy/stored_value.h"
#include "economy/upgrade.h"
#include "economy/upgrade_state.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"

using namespace upgrade_detail;

namespace {

// One character per entity; its length is also the length a stored record must have.
constexpr std::string_view kNoGadgets = "00000000";

}  // namespace

// --- Locations.

bool Upgrade::WasLocationUnlocked(int location) {
  State& s = state();
  // Negative locations, such as the intro's -1, count as open.
  if (location <= 0) return true;
  return location < kLocationCount && s.unlockedLocation[location];
}

void Upgrade::UnlockLocation(int location) {
  State& s = state();
  if (location < 0 || location >= kLocationCount) {
    engine::LogWarning("Upgrade::UnlockLocation: no such location " + std::to_string(location));
    return;
  }
  s.unlockedLocation[location] = true;
  SaveValues();
}

int Upgrade::UnlockNextLocation(bool forStars) {
  const int next = WasLocationUnlocked(1) ? 2 : 1;
  UnlockLocation(next);
  ApplicationStatistics::OpenLocation(forStars ? "Stars" : "Coins", next);
  return next;
}

void Upgrade::CheckUnlock() {
  const int stars = Kelto_Progress::GetStarCount();
  // Each location is judged by its own price, so 2 can open while 1 is still closed. The
  // WasLocationUnlocked test keeps an open one from being saved and reported again.
  for (int location : {2, 1}) {
    if (!WasLocationUnlocked(location) && stars >= CONST::LOCATION_START_PRICE[location]) {
      UnlockLocation(location);
      ApplicationStatistics::OpenLocation("Stars", location);
    }
  }
}

// --- Shop badge counts.

int Upgrade::GetShopEnabledPlantCount(int coins, bool inGame, int levelId) {
  int count = 0;
  bool someBelowTop = false;
  for (int e = 0; e < kFighterCount; ++e) {
    const int level = GetValue(static_cast<UPGRADE_ENTITY>(e), levelId);
    // Prices lie in rows of eight, one row per level: corn (2) at level 1 reads entry 10. Fighters
    // stop at column 6, which leaves entries 7 and 15 for the two offers below. A level of -1 is
    // no offer yet still counts as below top.
    if ((level == 0 || level == 1) && CONST::PRICE_PLANT[level * 8 + e] <= coins) ++count;
    if (level < 2) someBelowTop = true;
  }
  if (!IsAddDamage(inGame, levelId) && coins >= CONST::PRICE_PLANT[15]) ++count;
  if (Kelto_Progress::GetLevelPoints(0, 2) > 0 && coins >= CONST::PRICE_PLANT[7] && someBelowTop) {
    ++count;
  }
  return count;
}

int Upgrade::GetShopEnabledSpecCount(int coins) {
  int count = 0;
  bool allUnlocked = true;
  for (int id = 0; id < kSpecCount; ++id) allUnlocked = allUnlocked && GetSpec(id) >= 0;
  for (int offer = 0; offer < 6; ++offer) {
    // Offers come in pairs, in reverse order of the power-ups: 0 and 1 are for id 2, 2 and 3 for
    // id 1, 4 and 5 for id 0. Offer 3, for example, gives 2 - 3 / 2 = 1.
    if (coins >= CONST::PRICE_SPEC[offer] && GetSpec(2 - offer / 2) >= 0) ++count;
  }
  if (coins >= CONST::PRICE_SPEC[6] && allUnlocked) ++count;
  return count;
}

int Upgrade::GetShopEnabledCount(int coins, bool inGame, int levelId) {
  return GetShopEnabledPlantCount(coins, inGame, levelId) + GetShopEnabledSpecCount(coins);
}

int Upgrade::GetSaleCount(int hotDealCount, int levelId) {
  int count = hotDealCount;
  if (!doubleCoins()) ++count;
  // The levels after which the untouchable, first-aid and airstrike buttons become usable.
  constexpr int kPackLevels[] = {12, 16, 23};
  // Being on a level counts as having reached it, so points are not required while it is played
  // for the first time.
  const bool packLevelsReached =
      std::all_of(std::begin(kPackLevels), std::end(kPackLevels), [levelId](int level) {
        return Kelto_Progress::GetLevelPoints(0, level) > 0 || levelId == level;
      });
  if (packLevelsReached) ++count;
  bool someBelowTop = false;
  for (int e = 0; e < kFighterCount; ++e) {
    if (GetValue(static_cast<UPGRADE_ENTITY>(e), levelId) < 2) someBelowTop = true;
  }
  if (Kelto_Progress::GetLevelPoints(0, 2) > 0 && someBelowTop) ++count;
  return count;
}

// --- Gadget record.

std::string Upgrade::_gadget() {
  auto& prefs = engine::Prefs();
  const std::string stored = StoredString(GADGET_KEY, "");
  const auto dash = stored.find('-');
  // Valid text is the record, one dash and its digest; a second dash is refused.
  if (dash != std::string::npos && stored.find('-', dash + 1) == std::string::npos) {
    const std::string record = stored.substr(0, dash);
    // The length check lets IsGadget and TakeGadget index the record by entity without testing
    // again.
    if (record.size() == kNoGadgets.size() && VerifyMd5Hash(record, stored.substr(dash + 1))) {
      return record;
    }
  }
  if (prefs.HasKey(GADGET_KEY)) LogDroppedValue(GADGET_KEY, "its signature does not match");
  // Writes a signed empty record, so this read changes the store when the key is missing or bad.
  _gadget(std::string(kNoGadgets));
  return std::string(kNoGadgets);
}

// The record has its own digest and is not among the wallet's keys, so Reset leaves it alone.
void Upgrade::_gadget(const std::string& value) {
  auto& prefs = engine::Prefs();
  prefs.SetString(GADGET_KEY, value + "-" + GetMd5Hash(value, false));
  prefs.Save();
}

bool Upgrade::AllGadgetTaken() {
  // True with all seven fighters taken and the fertilizer's last place still 0.
  return _gadget() == "11111110";
}

int Upgrade::CountGadgetTaken() {
  const std::string record = _gadget();
  return static_cast<int>(std::count(record.begin(), record.begin() + kFighterCount, '1'));
}

int Upgrade::CountGadgetNotTaken() {
  const std::string record = _gadget();
  return static_cast<int>(std::count(record.begin(), record.begin() + kFighterCount, '0'));
}

bool Upgrade::IsGadget(UPGRADE_ENTITY entity) {
  if (!ValidEntity(entity)) return false;
  return _gadget()[static_cast<int>(entity)] == '1';
}

void Upgrade::TakeGadget(UPGRADE_ENTITY entity) {
  if (!ValidEntity(entity)) return;
  std::string record = _gadget();
  record[static_cast<int>(entity)] = '1';
  _gadget(record);
}
