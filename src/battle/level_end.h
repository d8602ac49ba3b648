// The end of a battle, for the battle controller: `GameOver` ends the battle once, from play,
// offering a continue on a first defeat, paying out coins and points on a win, spending or
// giving back a life and feeding the saved progress, the difficulty, the hot deals and the
// statistics. A few seconds later (`Tick`, in the end phase) the controller hands over to the
// result screen or, after the intro and after a win in the last location, to a comic scene.
// The continue itself and the forced loss of the carrot levels are here too.
//
// Every operation works on the loaded battle (`GameLogic::_this`) and does nothing without one.
#pragma once

class GameLogic;

class LevelEnd {
 public:
  LevelEnd() = delete;

  // Set once the intro has been played (the main menu reads it).
  static constexpr const char* kWasIntroKey = "was_intro";

  // Ends the battle (see the controller's GameOver).
  static void GameOver(bool win);
  // The player took the continue: the bags are healed and the battle goes on.
  static void ContinueAfterGameOver();
  // A loss without a continue offer.
  static void ForceLose();
  // The end phase's step: the end clock, the fade and the hand-over.
  static void Tick(GameLogic& battle, float deltaTime);

  // The coins a win pays for level `levelId` with `bags` health points left in the bags, on a
  // first win or a replay, before the picked-up coins and the double-coins flag.
  static int WinCoins(int levelId, int bags, bool firstWin);
  // Coins per bag health point of that win.
  static int BagCoins(int levelId, bool firstWin);

  // The win scored and the level had no saved points: the level map moves its marker.
  static inline bool needMove = false;
  // Wins and losses in a row, as the result screen counts them.
  static inline int winCount = 0;
  static inline int loseCount = 0;
  // The coins the last ended battle added to the wallet (0 for a loss).
  static inline int lastCoins = 0;
};
