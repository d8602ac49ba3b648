// The review prompt: after chosen levels the game asks the player to rate it in the store.
// From the level just played and a saved step it decides whether the prompt is due, shows it as
// an alert with a button to postpone and one to rate, and opens the store page when the player
// rates. A player who rates is never asked again; one who postpones is asked at the next listed
// level. A build without a store link never asks. The end screen calls `Leave` when its
// count-up is done (and when it is closed with points before that).
#pragma once

class Review_Kelto {
 public:
  Review_Kelto() = delete;

  static constexpr const char* _KEY_REVIEW = "Kelto_Reviw";

  // Whether the prompt is due after level id `number` (location x 30 + level); moves the saved
  // step to the matching entry.
  static bool MustShow(int number);
  // Shows the prompt if it is due after level id `number`.
  static void Leave(int number);
  // The alert's answer: 1 rates (the store page opens, no prompt again), any other later.
  static void ReviewCallback(int index);

  // The saved step: the 1-based position in the list of review levels from which the next
  // prompt is looked for (1 when absent); 0 never asks again.
  static int step();
  static void SetStep(int value);
};
