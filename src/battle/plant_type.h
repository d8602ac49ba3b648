// The kinds of fighters that a level file places in the fighter line; shared by the battle core
// and the fighters. NONE is an empty slot.
#pragma once

#include <string_view>

enum class PLANT_TYPE : int {
  NONE = 0,
  PEAS = 1,
  PUMPKIN = 2,
  TOMATO = 3,
  CUCUMBER = 4,
  PEPPER = 5,
  CORN = 6,
  ERROR = 7,
  SUNFLOWER_AG = 8,
  EGGPLANT = 9,
  TOTAL = 10,
};

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(PLANT_TYPE value) {
  switch (value) {
    case PLANT_TYPE::NONE:
      return "NONE";
    case PLANT_TYPE::PEAS:
      return "PEAS";
    case PLANT_TYPE::PUMPKIN:
      return "PUMPKIN";
    case PLANT_TYPE::TOMATO:
      return "TOMATO";
    case PLANT_TYPE::CUCUMBER:
      return "CUCUMBER";
    case PLANT_TYPE::PEPPER:
      return "PEPPER";
    case PLANT_TYPE::CORN:
      return "CORN";
    case PLANT_TYPE::ERROR:
      return "ERROR";
    case PLANT_TYPE::SUNFLOWER_AG:
      return "SUNFLOWER_AG";
    case PLANT_TYPE::EGGPLANT:
      return "EGGPLANT";
    case PLANT_TYPE::TOTAL:
      return "TOTAL";
  }
  return {};
}
