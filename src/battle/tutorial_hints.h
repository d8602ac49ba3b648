// The tutorial of the early levels, for the battle controller: which hint the battle screen
// shows and when. A hint comes when play starts, when an enemy or object of a certain class
// first comes into view, at fixed play times, when a kamikaze's wick is lit, or at the intro's
// first fire request during a reload. On three levels a power-up button is highlighted
// instead, and on three others a fighter is offered a free temporary upgrade after 15 s of
// play.
//
// Hint numbers index the battle screen's hint popup (0 to 15); power-up indexes are the
// buttons' (0 airstrike, 1 untouchable, 2 first aid). The schedule itself is plain tables
// (`SightingFor`, `PowerupHintFor`, `TempUpgradeFighter`), so it can be read and tested
// without a battle; the operations work on the loaded battle (`GameLogic::_this`) and do
// nothing without one.
#pragma once

#include <optional>
#include <string_view>

class GameLogic;

class TutorialHints {
 public:
  TutorialHints() = delete;

  // A hint that a sighting shows: its index, and whether it counts as this battle's one
  // sighting hint (the level-6 pumpkin hint does not).
  struct Sighting {
    int hint = -1;
    bool marksShown = true;
  };
  // The hint of the `callNumber`-th (from 1) sighting call of a battle on level `levelId`,
  // of an object of class `className` (empty: the fighter line's call at play start).
  static std::optional<Sighting> SightingFor(int levelId, std::string_view className,
                                             int callNumber);
  // The power-up whose button is highlighted when the `spawned`-th enemy of a battle on level
  // `levelId` is made; none when it is not due.
  static std::optional<int> PowerupHintFor(int levelId, int spawned);
  // The fighter (an UPGRADE_ENTITY index) offered a temporary upgrade on level `levelId`; -1
  // for a level without the offer.
  static int TempUpgradeFighter(int levelId);

  // The hint index of the intro's two hints and of the kamikaze's wick.
  static constexpr int kKamikazeHint = 5;
  static constexpr int kIntroReloadHint = 15;
  // The hint that repeats on level 1 and on level 2.
  static constexpr int kReleaseHint = 13;
  static constexpr int kTomatoHint = 1;

  // --- What the battle tells the hints.
  // An enemy or object of class `className` first came into view (empty: play started).
  // Answers false in every case.
  static bool ViewEnemy(std::string_view className);
  // The spawner made an enemy from an appearance list.
  static void ViewEnemyMagic();
  // A kamikaze's wick was lit (false) or the player tapped one (true); true when the hint
  // was shown.
  static bool KamikazeHint(bool destroy);
  // A fighter was asked to fire while it reloads.
  static void IntroTutorial();
  // A tomato (true) or corn (false) shot was fired.
  static void ShotTomato(bool tomato);
  // The timed hints and the temporary-upgrade offer: a step of the controller's play frame,
  // after the play time has been counted.
  static void PlayTick(GameLogic& battle);

  // The player's answer to the temporary-upgrade offer: keeping the upgrade for this battle,
  // or turning it down, which gives the fighter its own level back.
  static void AnswerTempUpgrade(bool take);
};
