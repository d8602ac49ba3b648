// `marrowfall --headless --level ID`: one battle with no window and no sound, at a fixed frame
// time. It loads the battle scene for level ID, runs it until the battle controller hands over
// to the result screen (or the frames run out), and prints one line:
//
//   result: win|lose points=P coins=C kills=K seconds=S
//
// P is the battle's final score, C the coins the battle added to the wallet, K the enemies
// killed and S the seconds of play (the fighters' drop-in and pauses do not count). Nobody
// plays unless the bot is asked for, so a level of walkers is lost. The wallet, progress and
// lives of the save folder are used and saved as in the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "economy/upgrade_entity.h"

struct HeadlessBattleOptions {
  int levelId = 0;
  // Frames to run at most; none: until the hand-over (or an hour of game time).
  std::optional<int> frames;
  std::optional<std::uint32_t> seed;
  // The save folder to use; empty: the preference store already opened.
  std::filesystem::path dataDir;
  // The built-in player plays the battle.
  bool bot = false;
  // With the bot: false makes it an idle player who only answers the popups (closes the
  // hints, answers the offers) and never fights.
  bool botFights = true;
  // A level file to play as level `levelId` instead of the game's own (tests, level design):
  // relative to the data folder, or an absolute path read where it lies.
  std::filesystem::path levelFile;
  // Fighter levels stored in the save folder before the battle loads.
  std::vector<std::pair<UPGRADE_ENTITY, int>> upgrades;
  float frameSeconds = 1.0f / 60.0f;
};

// Runs the battle and prints its result line to `out`. Answers 0 when the battle ran (won,
// lost, or stopped by the frame limit, which prints "result: unfinished ..."), 1 when the level
// cannot be played (the log names the file and the fault).
int RunHeadlessBattle(const HeadlessBattleOptions& options, std::ostream& out);
