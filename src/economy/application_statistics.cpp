/*
 * Shapes player events into a name and text parameters and then drops them. Many event methods go
 * through CountedEvent, which adds the counts and, when asked, the highest level. What is kept
 * lives in static members: the power-up uses of the current level, which StartLevel must clear
 * before a new one, and the screen and popup last given to OpenMenu, which GoOut names when the
 * application is paused or quits. The first instance also makes the empty statistics file.
 */
#include "economy/application_statistics.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/paths.h"

namespace {

// The registered instance, as the single-instance base holds it; a copy made later removes
// itself inside the base's creation hook and must not be touched after it.
ApplicationStatistics* registered = nullptr;

// Level ids start at 0 and reported numbers at 1: id 0 gives "1".
std::string Lvl(int levelId) {
  return std::to_string(levelId + 1);
}

}  // namespace

void ApplicationStatistics::OnCreate() {
  _pathDB = (engine::PersistentDataPath() / kFileName).string();
  // Read into a local before the base hook runs, because a surplus copy may be gone when the hook
  // returns and its members can no longer be read.
  const bool first = registered == nullptr;
  if (first) registered = this;
  Singleton<ApplicationStatistics>::OnCreate();
  if (!first) return;
  // With an error code, exists reports a failure through it instead of throwing.
  std::error_code ec;
  if (!std::filesystem::exists(_pathDB, ec)) {
    // Opening for output is enough to create the file. It would also empty an existing one, hence
    // the test before it.
    std::ofstream file(_pathDB, std::ios::binary);
    if (!file) engine::LogWarning("statistics file could not be made: " + _pathDB);
  }
  // The store would hold LEVELS (Level unique; LoseCount, WinCount) and EVENT_COUNT (Id of up to
  // 30 characters, unique; Count, CountPerSession); no table is made in the file.
}

// Only the registered instance clears the pointer, so removing a surplus copy leaves the first one
// registered. Once it is cleared, the next instance created counts as the first.
void ApplicationStatistics::OnRemove() {
  // Every CountPerSession would go back to 0 here; nothing is stored.
  if (registered == this) registered = nullptr;
  Singleton<ApplicationStatistics>::OnRemove();
}

// Coming back from a pause reports nothing. A pause followed by a quit gives two events that
// differ in their reason.
void ApplicationStatistics::OnAppPause(bool paused) {
  if (paused) GoOut("hide");
}

void ApplicationStatistics::OnAppQuit() {
  GoOut("quit");
}

// Both ids are NONE until OpenMenu first stores others. For an id that IF_MENU_ID does not name,
// EnumName gives an empty string, so the parameter is then blank.
void ApplicationStatistics::GoOut(const std::string& reason) {
  CountedEvent("Go_Out",
               {{"way", std::string(EnumName(_activeID))},
                {"popup", std::string(EnumName(_activePopupID))},
                {"reason", reason}},
               false);
}

// The parameters are taken by value, so the entries added here do not reach the caller's map.
void ApplicationStatistics::CountedEvent(const std::string& /*eventId*/, Parameters parameters,
                                         bool needMaxLevel) {
  Instance();
  // The event's EVENT_COUNT row would count one more; nothing is stored, so both counts are 0.
  parameters["count"] = "0";
  parameters["countPerSession"] = "0";
  // GetMaxLevel answers 0, so this gives "1". It would overwrite an "lvl" already present, so the
  // methods that pass their own level call with needMaxLevel false.
  if (needMaxLevel) parameters["lvl"] = std::to_string(GetMaxLevel() + 1);
  // No analytics service is connected: the event ends here.
}

// The counters are static and would otherwise carry over from one level to the next.
void ApplicationStatistics::StartLevel() {
  _specCount = {0, 0, 0};
}

void ApplicationStatistics::UseSpec(int id, int level) {
  Instance();
  // The id indexes both _specCount and _specNames, so only 0 to 2 are accepted; other ids are
  // neither counted nor reported.
  if (id < 0 || id >= static_cast<int>(_specCount.size())) return;
  _specCount[id] += 1;
  // Power-up 0 used in level id 4 gives "Bonus_use_Airstrike" with "lvl" 5.
  CountedEvent("Bonus_use_" + _specNames[id], {{"lvl", Lvl(level)}}, false);
}

int ApplicationStatistics::specCount(int id) {
  return id >= 0 && id < static_cast<int>(_specCount.size()) ? _specCount[id] : 0;
}

std::string ApplicationStatistics::UsedSpecNames() {
  std::string names;
  for (std::size_t i = 0; i < _specCount.size(); ++i) {
    // A power-up is named once however often it was used: the counts 2, 0, 1 give "Airstrike
    // First_Aid " with a space at the end.
    if (_specCount[i] > 0) names += _specNames[i] + " ";
  }
  return names;
}

void ApplicationStatistics::WinLoseLevel(bool win, int /*number*/, bool /*passAll*/,
                                         int /*fertelizerCount*/, int /*starForLevel*/,
                                         int /*starForLocation*/, int /*starTotal*/) {
  Instance();
  // The level's LEVELS row would count a win or a loss; a win lists the power-ups used.
  if (win) UsedSpecNames();
}

void ApplicationStatistics::WinLevel(int number, bool passAll, int fertelizerCount,
                                     int starForLevel, int starForLocation, int starTotal) {
  WinLoseLevel(true, number, passAll, fertelizerCount, starForLevel, starForLocation, starTotal);
}

// A loss earns no stars, so the three star arguments are 0.
void ApplicationStatistics::LoseLevel(int number, bool passAll, int fertelizerCount) {
  WinLoseLevel(false, number, passAll, fertelizerCount, 0, 0, 0);
}

// The key "Count" stays beside the "count" that CountedEvent adds, since map keys differ by case.
void ApplicationStatistics::ZeroStart(const std::string& reason) {
  CountedEvent("LevelZero_Start", {{"Count", "Uniq"}, {"Reason", reason}}, false);
}

void ApplicationStatistics::ZeroEnd(int, bool, bool) {}

void ApplicationStatistics::RestoreLifes(const std::string& reason) {
  CountedEvent("Restore_lifes", {{"method", reason}}, true);
}

void ApplicationStatistics::OpenLocation(const std::string& reason, int number) {
  CountedEvent("Open_location", {{"method", reason}, {"number", std::to_string(number + 1)}},
               false);
}

void ApplicationStatistics::RestartLevel(const std::string& reason, int number) {
  CountedEvent("Restart_level", {{"method", reason}, {"lvl", Lvl(number)}}, false);
}

void ApplicationStatistics::ClickBuyContinue(int number) {
  FirstBuy("continue");
  CountedEvent("Click_buy_game_continue", {{"lvl", Lvl(number)}}, false);
}

void ApplicationStatistics::BoughtContinue(const std::string& from, int number) {
  FirstBuy("continue");
  CountedEvent("Bought_game_continue", {{"from", from}, {"lvl", Lvl(number)}}, false);
}

void ApplicationStatistics::OpenOfferWall(bool internetReachable) {
  CountedEvent("OpenOfferWall", {{"internet", internetReachable ? "Reachable" : "NotReachable"}},
               true);
}

void ApplicationStatistics::OpenNotEnought(const std::string& reason) {
  CountedEvent("Shown_popup_not_enought", {{"reason", reason}}, true);
}

void ApplicationStatistics::NoMoreLives(const std::string& reason) {
  CountedEvent("Shown_no_more_lives", {{"reason", reason}}, true);
}

void ApplicationStatistics::ClickBuyUpgrade(const std::string& what) {
  CountedEvent("Click_buy_upgrade", {{"what", what}}, true);
}

void ApplicationStatistics::BoughtUpgrade(const std::string& what) {
  FirstBuy(what);
  CountedEvent("Bought_upgrade", {{"what", what}}, true);
}

void ApplicationStatistics::ClickBuyBonus(const std::string& what, const std::string& from) {
  CountedEvent("Click_buy_bonus", {{"what", what}, {"from", from}}, true);
}

void ApplicationStatistics::BoughtBonus(const std::string& what, const std::string& from) {
  FirstBuy(what);
  CountedEvent("Bought_bonus", {{"what", what}, {"from", from}}, true);
}

void ApplicationStatistics::ClickBuyCoins(const std::string& what, const std::string& from) {
  CountedEvent("Click_buy_coins", {{"what", what}, {"from", from}}, true);
}

void ApplicationStatistics::BoughtCoins(const std::string& what, const std::string& from) {
  CountedEvent("Bought_coins", {{"what", what}, {"from", from}}, true);
}

// Only 1 is reported as ON; 0 and other numbers are OFF.
void ApplicationStatistics::ToggleSound(int value) {
  CountedEvent("Settings_changed_sound", {{"value", value == 1 ? "ON" : "OFF"}}, true);
}

void ApplicationStatistics::GoToShop(const std::string& way) {
  CountedEvent("Go_Shop", {{"way", way}}, false);
}

// The screen alone picks the event. For the main menu and the pause screen, value is reported as
// the button; for the pause and location screens, number is a level id. Other screens report
// nothing.
void ApplicationStatistics::Click(IF_ACTION /*action*/, int value, IF_MENU_ID menuId, int number) {
  switch (menuId) {
    case IF_MENU_ID::MAIN_MENU:
      CountedEvent("Go_from_MainMenu", {{"button", std::to_string(value)}}, false);
      break;
    case IF_MENU_ID::PAUSE:
      CountedEvent("Pause", {{"button", std::to_string(value)}, {"lvl", Lvl(number)}}, false);
      break;
    case IF_MENU_ID::LOCATION_SELECT:
      CountedEvent("FB_connect", {{"lvl", Lvl(number)}}, false);
      break;
    default:
      break;
  }
}

void ApplicationStatistics::OpenMenu(IF_MENU_ID activeID, IF_MENU_ID activePopupID,
                                     IF_MENU_ID wasActiveID, IF_MENU_ID /*wasActivePopupID*/) {
  // A repeated call with the same screen and popup ends here, so leaving the main menu by QUIT is
  // not reported again while that pair stays current.
  if (activeID == _activeID && activePopupID == _activePopupID) return;
  // The screen being left comes from the caller's argument, not from _activeID.
  if (wasActiveID == IF_MENU_ID::MAIN_MENU && activeID == IF_MENU_ID::QUIT) {
    CountedEvent("Go_from_MainMenu", {{"button", "QUIT"}}, false);
  }
  // Stored last, as the test at the top needs the previous pair; GoOut reads both later.
  _activeID = activeID;
  _activePopupID = activePopupID;
}

void ApplicationStatistics::FirstBuy(const std::string& /*what*/) {
  Instance();
}

// CountedEvent adds 1 to this, so it is a level id counted from 0.
int ApplicationStatistics::GetMaxLevel() {
  return 0;
}
int ApplicationStatistics::GetWinCount(int) {
  return 0;
}
int ApplicationStatistics::GetLoseCount(int) {
  return 0;
}
void ApplicationStatistics::Execute(const std::string&) {}
int ApplicationStatistics::ExecuteScalar(const std::string&) {
  return 0;
}
