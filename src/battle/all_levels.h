// The battle scene's store of level files: the intro level and thirty levels for each of the four
// locations, as text assets (paths under the data root, e.g. "levels/location1/level_00.txt").
// The battle controller asks it for a level's file and reads it into a fresh GameLevel; a missing
// file or a broken one comes back as a fault that names the file, never as a half-read level.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "battle/data_error.h"
#include "battle/game_level.h"
#include "engine/core/component.h"

class AllLevels : public engine::Component {
 public:
  static constexpr int kLocationCount = 4;
  static constexpr int kLevelsPerLocation = 30;

  // The intro level's file.
  std::string introLevel;
  // The levels of locations 0 to 3, indexed by level number 0 to 29.
  std::vector<std::string> location1;
  std::vector<std::string> location2;
  std::vector<std::string> location3;
  std::vector<std::string> location4;

  // The game's own file list (StandardPath for every level).
  AllLevels();

  // Location 0 to 3 gives its list of files; any other index gives none.
  const std::vector<std::string>* Item(int index) const;

  // The file of a level: the intro's for a level number below 0, else the location's file at
  // that level number; none when there is no such level.
  std::optional<std::string> LevelPath(int locationNumber, int levelNumber) const;

  // Reads and parses a level into a fresh GameLevel (GameLogic::GetLevel). Faults: no such
  // level, the file missing or unreadable, or the first format fault of its text.
  std::variant<GameLevel, DataError> ReadLevel(int locationNumber, int levelNumber,
                                               const LevelChecks& checks = {}) const;

  // "levels/intro.txt" for a level number below 0, else "levels/location<L+1>/level_<NN>.txt".
  static std::string StandardPath(int locationNumber, int levelNumber);
  // The same by level id (location x 30 + level; below -29 the intro).
  static std::string StandardPathOf(int levelId);
  // Every file of the game: the intro first, then each location's thirty levels.
  static std::vector<std::string> StandardPaths();
  // The level ids (the intro as -31 first) whose standard file is written under `dataRoot`.
  static std::vector<int> WrittenLevelIds(const std::filesystem::path& dataRoot);
};
