// The kinds of bosses. Level files name them on their boss line; the spawner, the bosses, the
// achievements and the level map share them.
#pragma once

#include <string_view>

enum class BOSS_TYPE : int {
  NONE = 0,
  DEFAULT = 1,
  TOMATO = 2,
  CORN = 3,
  EGGPLANT = 4,
  ZOMBOPOLEON = 5,
  DYSON = 6,
  KING = 7,
  PUMPKIN = 8,
  CUCUMBER = 9,
  PEPPER = 10,
  PEAS = 11,
  FROGGY = 12,
  DRACULA = 13,
  SECRET = 14,
};

// The text form of a value; empty for a value without a name (such as -1 from an unknown name).
constexpr std::string_view EnumName(BOSS_TYPE value) {
  switch (value) {
    case BOSS_TYPE::NONE:
      return "NONE";
    case BOSS_TYPE::DEFAULT:
      return "DEFAULT";
    case BOSS_TYPE::TOMATO:
      return "TOMATO";
    case BOSS_TYPE::CORN:
      return "CORN";
    case BOSS_TYPE::EGGPLANT:
      return "EGGPLANT";
    case BOSS_TYPE::ZOMBOPOLEON:
      return "ZOMBOPOLEON";
    case BOSS_TYPE::DYSON:
      return "DYSON";
    case BOSS_TYPE::KING:
      return "KING";
    case BOSS_TYPE::PUMPKIN:
      return "PUMPKIN";
    case BOSS_TYPE::CUCUMBER:
      return "CUCUMBER";
    case BOSS_TYPE::PEPPER:
      return "PEPPER";
    case BOSS_TYPE::PEAS:
      return "PEAS";
    case BOSS_TYPE::FROGGY:
      return "FROGGY";
    case BOSS_TYPE::DRACULA:
      return "DRACULA";
    case BOSS_TYPE::SECRET:
      return "SECRET";
  }
  return {};
}
