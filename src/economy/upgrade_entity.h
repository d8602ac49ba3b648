// What the wallet keeps an upgrade level for: the seven fighters and the fertilizer. ALL names
// none (no temporary upgrade). Stored levels: -1 not met yet, 0 base, 1 second, 2 top.
#pragma once

#include <string_view>

enum class UPGRADE_ENTITY : int {
  SUNFLOWER = 0,
  TOMATO = 1,
  CORN = 2,
  PEAS = 3,
  CUCUMBER = 4,
  PUMPKIN = 5,
  PEPPER = 6,
  FERTILIZER = 7,
  ALL = 8,
};

// The text form of a value (also the stem of its storage key); empty for a value without a name.
constexpr std::string_view EnumName(UPGRADE_ENTITY value) {
  switch (value) {
    case UPGRADE_ENTITY::SUNFLOWER:
      return "SUNFLOWER";
    case UPGRADE_ENTITY::TOMATO:
      return "TOMATO";
    case UPGRADE_ENTITY::CORN:
      return "CORN";
    case UPGRADE_ENTITY::PEAS:
      return "PEAS";
    case UPGRADE_ENTITY::CUCUMBER:
      return "CUCUMBER";
    case UPGRADE_ENTITY::PUMPKIN:
      return "PUMPKIN";
    case UPGRADE_ENTITY::PEPPER:
      return "PEPPER";
    case UPGRADE_ENTITY::FERTILIZER:
      return "FERTILIZER";
    case UPGRADE_ENTITY::ALL:
      return "ALL";
  }
  return {};
}
