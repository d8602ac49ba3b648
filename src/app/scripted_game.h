// `marrowfall --script FILE`: the game driven by a script of timed input (see `InputScript`),
// in its window or, with `--headless`, with no window at a fixed 1/60 s frame time and a
// 1280x720 screen drawn by the software renderer for its screenshots.
//
// The game starts as its window does without a script: in the battle of `--level ID`, or at
// the logos and the menus when none is given, headless too.
// With `--bot` (or from a `bot on` of the script) the built-in player plays every battle while
// it is in play; the script answers the screens around it.
// A windowed run goes on after the script's last command until the player quits; a headless
// run ends with the script's last command. `--frames N` ends either after N frames.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

struct ScriptedRun {
  std::filesystem::path script;
  bool headless = false;
  std::optional<int> level;
  std::optional<int> frames;
  bool bot = false;
};

// Runs the game under the script; answers 0 when the run ended, 2 when the script cannot be
// read (its FILE:LINE and the fault go to `err`), 1 when the level of `--level` cannot be
// played, 3 when no window could be opened.
int RunScriptedGame(const ScriptedRun& run, std::ostream& out, std::ostream& err);
