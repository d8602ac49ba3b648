// The fighter levels a player has on each level of the campaign (data/levels/upgrades.txt): the
// player who won every earlier level once and spent the coins on upgrades as soon as they could.
// The level tests and the campaign bench play each level at its row, so that a level is proven
// at the strength a player brings to it. Each data line is `FIRST_ID KIND=LEVEL ...`; a row holds
// from its first id up to the next row's, the ids rising. Comments start with "//".
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "battle/data_error.h"
#include "economy/upgrade_entity.h"

class UpgradeTable {
 public:
  using Levels = std::vector<std::pair<UPGRADE_ENTITY, int>>;

  static constexpr std::string_view kRelativePath = "levels/upgrades.txt";

  // Reads the table; a fault names `path` and the line.
  static std::variant<UpgradeTable, DataError> Parse(std::string_view text, std::string_view path);

  // Reads the table of the data folder `dataRoot`; a file that is missing or cannot be read is a
  // fault naming it.
  static std::variant<UpgradeTable, DataError> Read(const std::filesystem::path& dataRoot);

  // The stored levels for level `levelId`: the row with the greatest first id at or below it
  // (none before the first row, and for the intro).
  const Levels& For(int levelId) const;

 private:
  struct Row {
    int firstId = 0;
    Levels levels;
  };
  std::vector<Row> rows_;
};
