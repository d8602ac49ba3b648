// The usage-statistics sink.
//
// The battle controller, the wallet and a few screens tell it of player events: level starts
// and ends, power-ups used, lives restored, locations opened, restarts and continues. This
// game records and sends none of them: each event operation describes its event (a counter
// update of a local store, or an event name with text parameters as an analytics service would
// take it) and drops it, and the queries answer 0. Its only lasting trace is the empty file
// "ApplicationStatistics.db" in the persistent-data folder, made when the one instance comes
// into being. The uses of each power-up in the current level are kept for the level's end.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "battle/singleton.h"

// The screens' click actions and screen ids; only the values the statistics test are named.
enum class IF_ACTION : int {
  NONE = -1,
};

enum class IF_MENU_ID : int {
  NONE = -1,
  MAIN_MENU = 4,
  PAUSE = 5,
  LOCATION_SELECT = 28,
  QUIT = 32,
};

constexpr std::string_view EnumName(IF_MENU_ID value) {
  switch (value) {
    case IF_MENU_ID::NONE:
      return "NONE";
    case IF_MENU_ID::MAIN_MENU:
      return "MAIN_MENU";
    case IF_MENU_ID::PAUSE:
      return "PAUSE";
    case IF_MENU_ID::LOCATION_SELECT:
      return "LOCATION_SELECT";
    case IF_MENU_ID::QUIT:
      return "QUIT";
  }
  return {};
}

class ApplicationStatistics : public Singleton<ApplicationStatistics> {
 public:
  // The tables of the store that the counter updates address.
  enum class TABLE : int {
    LEVELS = 0,
    EVENT_COUNT = 1,
  };

  using Parameters = std::map<std::string, std::string>;

  static constexpr std::string_view kFileName = "ApplicationStatistics.db";
  static inline const std::array<std::string, 3> _specNames{"Airstrike", "Untouchable",
                                                            "First_Aid"};

  // --- Events (level numbers in parameters are the level id + 1).
  static void StartLevel();
  static void UseSpec(int id, int level);
  static void WinLoseLevel(bool win, int number, bool passAll, int fertelizerCount,
                           int starForLevel, int starForLocation, int starTotal);
  static void WinLevel(int number, bool passAll, int fertelizerCount, int starForLevel,
                       int starForLocation, int starTotal);
  static void LoseLevel(int number, bool passAll, int fertelizerCount);
  static void ZeroStart(const std::string& reason);
  static void ZeroEnd(int killEnemyCount, bool tomatoShot, bool cornShot);
  static void RestoreLifes(const std::string& reason);
  static void OpenLocation(const std::string& reason, int number);
  static void RestartLevel(const std::string& reason, int number);
  static void ClickBuyContinue(int number);
  static void BoughtContinue(const std::string& from, int number);
  static void OpenOfferWall(bool internetReachable);
  static void OpenNotEnought(const std::string& reason);
  static void NoMoreLives(const std::string& reason);
  static void ClickBuyUpgrade(const std::string& what);
  static void BoughtUpgrade(const std::string& what);
  static void ClickBuyBonus(const std::string& what, const std::string& from);
  static void BoughtBonus(const std::string& what, const std::string& from);
  static void ClickBuyCoins(const std::string& what, const std::string& from);
  static void BoughtCoins(const std::string& what, const std::string& from);
  static void ToggleSound(int value);
  static void GoToShop(const std::string& way);
  static void Click(IF_ACTION action, int value, IF_MENU_ID menuId, int number);
  static void OpenMenu(IF_MENU_ID activeID, IF_MENU_ID activePopupID, IF_MENU_ID wasActiveID,
                       IF_MENU_ID wasActivePopupID);
  static void FirstBuy(const std::string& what);

  // --- Queries: nothing is stored, so all answer 0.
  static int GetMaxLevel();
  static int GetWinCount(int number);
  static int GetLoseCount(int number);
  static void Execute(const std::string& query);
  static int ExecuteScalar(const std::string& query);

  // The uses of power-up `id` in the current level.
  static int specCount(int id);
  // The names of the power-ups used in the current level, each followed by a space, in power-up
  // order: what a won level's description lists.
  static std::string UsedSpecNames();

  // The statistics file; empty until the instance is made.
  const std::string& pathDB() const { return _pathDB; }

  void OnCreate() override;
  void OnRemove() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  // Adds the counts (and the highest level, when asked) to the parameters, then drops the event.
  static void CountedEvent(const std::string& eventId, Parameters parameters, bool needMaxLevel);
  static void GoOut(const std::string& reason);

  std::string _pathDB;
  static inline std::array<int, 3> _specCount{0, 0, 0};
  static inline IF_MENU_ID _activeID = IF_MENU_ID::NONE;
  static inline IF_MENU_ID _activePopupID = IF_MENU_ID::NONE;
};
