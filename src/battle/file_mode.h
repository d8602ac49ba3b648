// The sections of a level file. Values 1 to 14 are the header lines; DEFAULT is the state before
// the first header and TOTAL only counts them.
#pragma once

#include <string_view>

enum class FILE_MODE : int {
  DEFAULT = 0,
  PLANTS = 1,
  BONUS_CHANCES = 2,
  SHELF_POSITIONS = 3,
  SHELF_STUFF = 4,
  DESCENT_PARAMETER = 5,
  KAMIKAZE_PARAMETER = 6,
  GOOD_PILOT_PARAMETER = 7,
  CARROT_PARAMETER = 8,
  ENEMY_APPEARANCE = 9,
  ENEMY_LOOP_APPEARANCE = 10,
  BOSS_TYPE = 11,
  FOG = 12,
  FROG = 13,
  BOX_POINTS = 14,
  TOTAL = 15,
};

// The text form of a value, which for 1 to 14 is also the header line; empty for no name.
constexpr std::string_view EnumName(FILE_MODE value) {
  switch (value) {
    case FILE_MODE::DEFAULT:
      return "DEFAULT";
    case FILE_MODE::PLANTS:
      return "PLANTS";
    case FILE_MODE::BONUS_CHANCES:
      return "BONUS_CHANCES";
    case FILE_MODE::SHELF_POSITIONS:
      return "SHELF_POSITIONS";
    case FILE_MODE::SHELF_STUFF:
      return "SHELF_STUFF";
    case FILE_MODE::DESCENT_PARAMETER:
      return "DESCENT_PARAMETER";
    case FILE_MODE::KAMIKAZE_PARAMETER:
      return "KAMIKAZE_PARAMETER";
    case FILE_MODE::GOOD_PILOT_PARAMETER:
      return "GOOD_PILOT_PARAMETER";
    case FILE_MODE::CARROT_PARAMETER:
      return "CARROT_PARAMETER";
    case FILE_MODE::ENEMY_APPEARANCE:
      return "ENEMY_APPEARANCE";
    case FILE_MODE::ENEMY_LOOP_APPEARANCE:
      return "ENEMY_LOOP_APPEARANCE";
    case FILE_MODE::BOSS_TYPE:
      return "BOSS_TYPE";
    case FILE_MODE::FOG:
      return "FOG";
    case FILE_MODE::FROG:
      return "FROG";
    case FILE_MODE::BOX_POINTS:
      return "BOX_POINTS";
    case FILE_MODE::TOTAL:
      return "TOTAL";
  }
  return {};
}
