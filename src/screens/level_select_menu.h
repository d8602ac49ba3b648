// The level map: the full-screen menu between the main menu and the battles (menu index 2 of
// the menu scene). Each of the three locations is a page of its own, a hand-drawn picture with
// a path of thirty level buttons; the location switch pages between them. Open levels show
// their stars, locked ones a padlock. A location still locked shows a lock with the stars over
// its price; it opens by itself once the star total reaches the price (60, 135), or for 5000
// coins from its lock once the location before it is finished. The lives (count and the time
// to the next one) sit at the bottom; their control opens the lives dialog, where two medals
// refill them. A level's press opens its briefing.
//
// After the first win of a level the map plays a walk as it opens: the player's avatar hops
// along the path from the won level to the next while the won level's stars come one by one,
// the next button opens in the last quarter, and the next level's briefing then opens by
// itself. A walk towards a level of a location still shut stops early and opens nothing.
// Each boss kind's avatar stands on its next boss level not yet won; a boss just beaten walks on
// with the player's avatar (or vanishes when it has no later level).
// At most one novelty flag stands on the map: on the first level from the current one on that
// brings something new (its briefing has a desk object) and has not been played.
//
// While hot deals run, the map shows one icon per current deal (two at most, the picture by the
// deal's kind); an icon opens that deal's popup. Deals made after a level start when the map
// next shows: at the end of the walk the newest deal's popup comes first and its close opens
// the next level's briefing; without a walk the popup opens as the map opens. The shop button's
// badge counts the offers the coins can buy, as the main menu's does.
//
// Stable control names for scripts: "Level_0" .. "Level_89" (those of the page shown),
// "NextLocation", "PrevLocation", "MapBack", "LivesButton", "UnlockLocation_1",
// "UnlockLocation_2", "MapDeal_0", "MapDeal_1".
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/boss_type.h"
#include "economy/change_event.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "screens/currency_menu.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class BriefingMenu;
class Discount;
class HotDealMenu;
class LevelButtonNew;
class WaitMenu;

class LevelSelectMenu : public CurrencyMenu {
 public:
  // The lock over a location that is not open yet.
  struct LocationLock {
    // The total stars over the location's price ("57/60").
    engine::Ref<engine::Text> starLabels;
    // The coin-unlock button, shown once the location before is finished.
    engine::Ref<engine::Object> unlockButton;
    // The lock's whole panel (dark cover, padlock, label, button).
    engine::Ref<engine::Object> dark;
  };

  static constexpr int kMenuIndex = 2;
  static constexpr int kLocations = 3;
  static constexpr int kLevelsPerLocation = 30;
  static constexpr int kLevelCount = kLocations * kLevelsPerLocation;
  // Medals a refill of the lives costs.
  static constexpr int kRefillMedals = 2;

  // One button per level id.
  std::vector<engine::Ref<LevelButtonNew>> buttons;
  // One page (picture and buttons) per location.
  std::array<engine::Ref<engine::Object>, kLocations> pages;
  // Index = location; entry 0 is not used.
  std::array<LocationLock, kLocations> locationLocks;
  engine::Ref<engine::Object> myAvatar;
  // One avatar per boss kind, in the order of kBossKinds; the one that moves in a walk, and
  // the level id it goes to (-1: it vanishes).
  std::array<engine::Ref<engine::Object>, 5> bossAvatars;
  engine::Ref<engine::Object> _bossMove;
  int _bossMoveTo = -1;
  static const std::array<BOSS_TYPE, 5> kBossKinds;
  // The novelty flag with its icon ("NoveltyFlag", its picture "Icon").
  engine::Ref<engine::Object> flag;
  engine::Ref<engine::Image> flagIcon;
  // Takes every press while a walk runs.
  engine::Ref<engine::Object> lockInput;
  engine::Ref<engine::Object> nextLocation;
  engine::Ref<engine::Object> prevLocation;
  engine::Ref<engine::Text> livesCount;
  engine::Ref<engine::Text> livesTimer;
  engine::Ref<BriefingMenu> briefingMenu;
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<WaitMenu> openLocationWindow;
  engine::Ref<BaseMenu> mainMenu;
  // The hot-deal icons: each image sits in its own holder, the button; the pictures by
  // `Discount::TYPE`; the popup they open.
  std::array<engine::Ref<engine::Image>, 2> buttonIcons;
  std::vector<std::string> buttonIconSprites;
  engine::Ref<HotDealMenu> hotDealMenu;
  // The count of the offers the coins can buy, in a badge on the shop button (hidden at 0).
  engine::Ref<engine::Text> shopCount;

  // The location whose page is shown.
  int shownLocation = 0;
  // The walk: 1 down to 0 over kWalkSeconds; 0 when none runs.
  float _time = 0;
  // The walk's destination (none towards a shut location) and start.
  engine::Ref<LevelButtonNew> currButton;
  engine::Ref<LevelButtonNew> prevButton;
  static constexpr float kWalkSeconds = 2.75f;
  // The next showing of the map plays a walk: set by the battle at a first win (it is the
  // battle's flag), cleared when a walk ends.
  static bool& needMove;

  void OnCreate() override;
  void OnRemove() override;
  void SetActive(bool value) override;
  void Tick() override;
  void OnChangeCoins(int value) override;

  // Lays the map out from the saved progress.
  void Setup();
  // Shows the page of `location` (clamped to the three).
  void ShowLocation(int location);
  // The briefing of level id `number`, with the map to come back to.
  void PlayLevel(int number);
  // The coin-unlock question of location `index`.
  void OpenLocation(int index);
  // Unlocks the next location for coins.
  void BuyUnlock();
  // The lives dialog.
  void ShowLifes();
  // The lives dialog's answer: refills for two medals, refused while the lives are full.
  void AnswerLifes(bool yes);
  void ClickBackButton() override;
  // The popup of deal `index` of the current list over the map; `callback` runs when the
  // popup is closed.
  void OpenHotDeal(int index) { OpenHotDeal(index, nullptr); }
  void OpenHotDeal(int index, std::function<void()> callback);
  // Shows an icon per current deal (two at most); the deals' change event calls it.
  void OnChange(const std::vector<Discount>& deals);

  // --- The map's rules, read from the saved progress.
  // Level 0, a level with points, or one whose level before it in the sequence has points.
  static bool IsLevelOpen(int levelId);
  // The highest open level id (up to 89): the level the player is on.
  static int CurrentLevel();
  // What button `levelId` shows: -1 locked, else its stars (0 without points). A level of a
  // location that is not unlocked shows locked.
  static int ShownStars(int levelId);
  // Whether the star total pays for `location`'s opening.
  static bool StarsOpen(int location);
  // Where level `level` (0..29) of a location sits on its page, in canvas units from the
  // page's centre; the page pictures draw their paths through these points.
  static engine::Vec2 ButtonPosition(int level);
  // Whether level id `levelId` is a boss level of `kind` (the boss must die or retire there).
  static bool IsBossLevel(BOSS_TYPE kind, int levelId);
  // The first boss level of `kind` from `from` on (up to 119); -1 for none.
  static int NextBossLevel(BOSS_TYPE kind, int from);
  // The level from `from` on (up to 89) that shows the novelty flag: the first that brings a
  // new thing and was neither won nor played; -1 for none.
  static int NoveltyLevel(int from);
  // The picture of what level `levelId` brings; empty for nothing.
  static std::string NoveltyIcon(int levelId);
  // Where the avatar stands at the walk's share `u` (0 start, 1 end) between two button
  // points: eased along the line, with a hop in the middle.
  static engine::Vec2 WalkPoint(engine::Vec2 from, engine::Vec2 to, float u);
  // Stars the won level shows at walk time `time` (1 down to 0) of its `stars`.
  static int WalkStars(int stars, float time);
  // Refills the lives for two medals. Refused (false, nothing spent) while the lives are
  // full or the medals fall short.
  static bool RefillLives();

  // Builds the hidden map under the menu scene's root.
  static LevelSelectMenu& Build(engine::Object& root);

 private:
  void ShowLives();
  void ShowShopBadge(int coins);
  void PlaceAvatar(int levelId, engine::Vec2 offset = {});
  void ShowFlag(int current);
  void PlaceBosses(int from);
  // Puts `object` on button `levelId`'s page at the button, `offset` from it; false (and the
  // object hidden) when the level has no button.
  bool PlaceAt(engine::Object& object, int levelId, engine::Vec2 offset);
  void TickWalk();
  // Starts the deals made since the map last showed; answers whether one was new (its popup
  // is then due).
  static bool StartNewDeals();
  float livesClock_ = 0;
  ChangeEvent<const std::vector<Discount>&>::Id dealsListener_ = 0;
};
