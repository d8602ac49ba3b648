// The checks around a run's saves, shared by every way the game runs (window, headless,
// headless battle).
//
// Before the save is read, the install must be sound: without valid shipped store settings
// there is no edition prefix to check the wallet's signature with, and the game neither wipes
// the save nor plays it unchecked; it says so and stops. At the end the save is flushed once
// more, and a run whose save failed says so and exits 1: the player must not believe that
// progress was kept.
#pragma once

#include <ostream>

class RunSaves {
 public:
  // True when the install is sound; else prints that it is broken to `err` (the log has told
  // every fault, with its file and place).
  static bool CheckInstall(std::ostream& err);

  // Flushes the save. True when the save holds the latest values; else prints a line to `err`
  // (the log has told the reason).
  static bool Finish(std::ostream& err);

  // The exit code of a run that ended with `code` (0 when it went well), given how the save
  // ended.
  static int ExitCode(int code, std::ostream& err);
};
