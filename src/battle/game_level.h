// One level file, read: the fighters, the bonus drops, the appearance lists, the shelves and
// decorations, the kamikaze, allied-pilot, descent and frog parameters, the boss with its health
// and speed, the fog and the box-point goal. The battle controller reads a fresh one for each
// battle and keeps it for the battle; the rest of the battle reads it.
//
// The file form: sections headed by a line that is exactly a section name (FILE_MODE 1 to 14),
// each followed by its data lines; in a data line the text from the first '/' on is a comment.
// Reading never leaves a half-read level behind: it reads into a copy and answers the first
// fault with its file, line and field, changing nothing.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/bonus_chanses.h"
#include "battle/boss_type.h"
#include "battle/data_error.h"
#include "battle/descent_parameter.h"
#include "battle/enemy_appearance.h"
#include "battle/frog_parameter.h"
#include "battle/good_pilot_parameter.h"
#include "battle/kamikaze_parameter.h"
#include "battle/plant_type.h"
#include "battle/shelf_position.h"
#include "battle/shelf_stuff.h"

// What a level must satisfy beyond its grammar to be loaded.
struct LevelChecks {
  // Whether an appearance of this kind can be made (the battle's template registry answers).
  // Unset: every named kind can. Unnamed kinds (-1 from an unknown name or a comment-only line)
  // and UNKNOWN (0) are refused either way; WAVE needs no template.
  std::function<bool(ENEMY_TYPE)> hasTemplate;
  // Also refuse fighter and boss names that match nothing (the data check turns this on; the
  // game itself stores them as -1).
  bool knownNamesOnly = false;
  // A piece of a level (tests, tools): skip the check that the level has a shelf and something
  // to fight.
  bool fragment = false;
};

class GameLevel {
 public:
  std::array<PLANT_TYPE, 3> plants{PLANT_TYPE::NONE, PLANT_TYPE::NONE, PLANT_TYPE::NONE};
  BonusChanses bonusChanses;
  std::vector<EnemyAppearance> enemyAppearances;
  std::vector<EnemyAppearance> enemyLoopAppearances;  // only on levels with a boss
  std::vector<ShelfPosition> shelfPositions;
  std::vector<ShelfStuff> shelfStuffs;
  KamikazeParameter kamikazeParameter;
  GoodPilotParameter goodPilotParameter;
  int carrotKillCount = 0;  // lost carrots that lose a carrot level; 0 on other levels
  DescentParameter descentParameter;
  BOSS_TYPE bossType = BOSS_TYPE::NONE;
  int fog = 0;  // 0 no fog
  FrogParameter frogParameter;
  float boxPoints = 0;   // the box-point goal; 0 not such a level
  float bossHealth = 0;  // 0 or less: the boss kind's default
  float bossSpeed = 0;   // 0 or less: the default

  GameLevel() = default;

  // Back to a fresh level.
  void Clear() { *this = GameLevel(); }

  // Reads a level text over this level (which should be fresh or cleared: `fog` is reset, every
  // other field the text does not mention keeps its value). On a fault answers it, naming
  // `path`, the line and the field, and leaves this level unchanged.
  std::optional<DataError> FromString(std::string_view data, std::string_view path = {},
                                      const LevelChecks& checks = {});

  // Reads a level text into a fresh level.
  static std::variant<GameLevel, DataError> Parse(std::string_view data, std::string_view path = {},
                                                  const LevelChecks& checks = {});

  // The level in the file form: every section in a fixed order, one record per line, no
  // comments; lines end with a line feed except the last.
  std::string ToString() const;

  bool operator==(const GameLevel&) const = default;
};
