// The end-of-level screen: it closes every level but the intro. The battle controller fills it
// at the moment the battle ends (`Setup`) and the battle screen opens it over the field after
// the end delay (`GameMenu::GameOver`). After a won level it counts the points up along the
// level's three star thresholds, fills up to three stars (each bursts as it becomes full),
// counts the coins won (with a doubling look when the player owns double coins) and stamps a
// new best. Its buttons lead on: next (then the level map), restart (with a lives check), the
// map, the shop and free coins for a video. A lost level shows the lose panel with restart,
// map and shop. The lives left are shown under the panel, so that a player sees before a
// restart whether one is left.
//
// Next, restart and map first ask the end-of-level offers (`offers`): on the three levels that
// lent a fighter its top level, next offers to buy it for good; after a run of wins or losses
// a shop item is proposed, and accepting opens the battle's shop at it.
//
// Stable control names for scripts: "WinNext", "WinRestart", "WinMap", "WinShop",
// "WinFreeCoins", "LoseRestart", "LoseMap", "LoseShop".
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/change_event.h"
#include "engine/core/handle.h"
#include "screens/base_menu.h"
#include "screens/level_end_offers.h"

namespace engine {
class AudioSource;
class Image;
class Object;
class Text;
}  // namespace engine

class WaitMenu;

class WinLoseMenu : public BaseMenu {
 public:
  enum class WIN_LOSE_PHASE : int { COINS_START = 0, STAMP_START = 1, END = 2 };

  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Text> pointsCount;
  engine::Ref<engine::Text> coinsCount;
  // The three stars; their fill amount shows how far each is earned.
  std::array<engine::Ref<engine::Image>, 3> stars;
  // One burst per star, played when its star becomes full (its object shows for a moment).
  std::array<engine::Ref<engine::Object>, 3> starFXs;
  // The new-best label: clear until the stamp has landed, then white.
  engine::Ref<engine::Image> newHighScore;
  // The stamp that lands on a new best.
  engine::Ref<engine::Object> stampAnim;
  // [0] the win panel, [1] the lose panel, [2] the lives line, [3] the buttons' shelf.
  std::array<engine::Ref<engine::Object>, 4> winOrLose;
  engine::Ref<BaseMenu> loadingMenu;
  int _points = 0;
  int _coins = 0;
  bool _newHighScore = false;
  float _time = 0;
  WIN_LOSE_PHASE _phase = WIN_LOSE_PHASE::END;
  float _starCount = 1;
  // The coins being doubled ("x2" over the coin count).
  engine::Ref<engine::Object> doubleCoinsAnim;
  bool _doubleCoins = true;
  // The shop; until it is in the battle scene its button says that it is coming.
  engine::Ref<BaseMenu> shopMenu;
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;
  // The shop-offer dialog; its side picture shows the offered item, from `proposalSprites`
  // (by `SHOP_ITEM` value).
  engine::Ref<WaitMenu> proposalMenu;
  std::vector<std::string> proposalSprites;
  // The offers, given the screen's dialogs by its owner.
  LevelEndOffers offers;
  // The tutorial pointer at the shop button after the fifth level.
  engine::Ref<engine::Object> hint;
  engine::Ref<engine::Text> shopCount;
  engine::Ref<engine::Text> livesCount;
  // The sounds of a star becoming full and of the stamp.
  engine::Ref<engine::AudioSource> starSound;
  engine::Ref<engine::AudioSource> stampSound;

  // The end screen of the loaded battle scene; none without one.
  static inline engine::Ref<WinLoseMenu> _this;

  // How long the stamp takes to land, and a star's burst shows.
  static constexpr float kStampSeconds = 0.33f;
  static constexpr float kBurstSeconds = 0.5f;

  // --- Called by the battle controller when the battle ends: the level's points, the coins
  // won (doubled already when owned) and whether the points are a new best; (0, 0, false)
  // after a loss. The screen may still be hidden.
  void Setup(int points, int coins, bool newHighScore);
  // The controller's call, on the end screen of the loaded battle (nothing without one).
  static void SetupShown(int points, int coins, bool newHighScore);

  // --- Bound to the buttons.
  void NextLevel();
  void RestartLevel(bool win);
  void OpenLevelSelect();
  void OpenShop();
  void FreeCoins();
  // The back key acts as next.
  void ClickBackButton() override;

  // The shop offer asked as after a win or a loss: with none, `goOn` runs at once; with one,
  // its dialog (the shopping-time words after a win, the is-it-hard words after a loss) opens
  // the shop at the item, or runs `goOn` when declined.
  void PrepearShowOffer(bool win, std::function<void()> goOn);
  // To the map, or to the final comic after the first win of the last level.
  void GoToMap();
  // The restart itself, with the lives check.
  void _RestartLevel(bool win);
  void OnChangeCoins(int value);

  // --- The count-up's rules for thresholds t = {T0, T1, T2}.
  // The star value the count-up ends at: 0 to 3.25.
  static float StarValue(int points, const std::array<int, 3>& t);
  // The points shown for star value `a` of a result of `points` points.
  static int PointsAt(float a, int points, const std::array<int, 3>& t);
  // The fill of star `k` while `v` points are shown, for a result of star value `starCount`.
  static float StarFill(int k, float v, float starCount, const std::array<int, 3>& t);
  // The thresholds of the level being played.
  static std::array<int, 3> Thresholds();

  // Builds the hidden screen under the battle screens' canvas `root`.
  static WinLoseMenu& Build(engine::Object& root);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;
  void OnRemove() override;

 private:
  // The shop offer; `finishCountUp` finishes the count-up before its dialog (next has done so).
  void ShowOffer(bool win, bool finishCountUp, std::function<void()> goOn);
  void SetStarFills(float v);
  // The new-best label's colour: white (seen) or clear; its words follow it.
  void ShowNewBest(bool white);
  void ShowLives();
  void ShowComing();
  ChangeEvent<int>::Id coinsListener_ = 0;
  std::array<float, 3> burstTime_{0, 0, 0};
  float stampTime_ = 0;
};
