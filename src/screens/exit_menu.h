// The question before the game closes: "quit the game?" with yes and no ("ExitYes",
// "ExitNo"). Yes quits the application; no and the back key close the question and show the
// menu it was asked from again. On the desktop it is the whole exit flow; a publisher's host
// with an exit screen of its own would be asked instead.
#pragma once

#include "screens/wait_menu.h"

class ExitMenu : public WaitMenu {
 public:
  // Asks the question over `back`.
  void Ask(BaseMenu* back);
  // Quits the application.
  void Quit();

  static ExitMenu& Build(engine::Object& root);
};
