// The kinds of enemies and wave marks that level files list in their appearances; shared by the
// spawner, the enemies and the screens. The value is also the enemy's template slot unless the
// spawner maps it (the carrot bombers and the parachute boxes). Value 18 is the walking boss's
// template slot and has no name, so no level file can name it.
#pragma once

#include <string_view>

enum class ENEMY_TYPE : int {
  UNKNOWN = 0,
  INFANTRY = 1,
  HEAVY_INFANTRY = 2,
  KAMIKAZE = 3,
  PILOT = 4,
  CARROT = 5,
  WAVE = 6,
  GRAVEDIGGER = 7,
  RED_BARON = 8,
  PILOT_GOOD = 9,
  RED_BARON_GOOD = 10,
  INTELLIGENT = 11,
  ELUSIVE = 12,
  STURDY_FELLOW = 13,
  PYROTECHNIST = 14,
  SENIOR_GRAVEDIGGER = 15,
  CARROT_BOMB = 16,
  SHUFFLER = 17,
  GORILLA = 19,
  GORILLA_BIG = 20,
  BOX_PEPPER = 21,
  BOX_CUCUMBER = 22,
  BOX_TOMATO = 23,
  BOX_SUNFLOWER = 24,
  BOX_PEAS = 25,
  BOX_CORN = 26,
  CARROT_BOMBER_COIN = 27,
  CARROT_BOMBER_GADGET = 28,
};

// The walking boss's template slot among the enemy templates.
inline constexpr int DYSON_TEMPLATE_SLOT = 18;

// The text form of a value; empty for a value without a name (18, -1 from an unknown name).
constexpr std::string_view EnumName(ENEMY_TYPE value) {
  switch (value) {
    case ENEMY_TYPE::UNKNOWN:
      return "UNKNOWN";
    case ENEMY_TYPE::INFANTRY:
      return "INFANTRY";
    case ENEMY_TYPE::HEAVY_INFANTRY:
      return "HEAVY_INFANTRY";
    case ENEMY_TYPE::KAMIKAZE:
      return "KAMIKAZE";
    case ENEMY_TYPE::PILOT:
      return "PILOT";
    case ENEMY_TYPE::CARROT:
      return "CARROT";
    case ENEMY_TYPE::WAVE:
      return "WAVE";
    case ENEMY_TYPE::GRAVEDIGGER:
      return "GRAVEDIGGER";
    case ENEMY_TYPE::RED_BARON:
      return "RED_BARON";
    case ENEMY_TYPE::PILOT_GOOD:
      return "PILOT_GOOD";
    case ENEMY_TYPE::RED_BARON_GOOD:
      return "RED_BARON_GOOD";
    case ENEMY_TYPE::INTELLIGENT:
      return "INTELLIGENT";
    case ENEMY_TYPE::ELUSIVE:
      return "ELUSIVE";
    case ENEMY_TYPE::STURDY_FELLOW:
      return "STURDY_FELLOW";
    case ENEMY_TYPE::PYROTECHNIST:
      return "PYROTECHNIST";
    case ENEMY_TYPE::SENIOR_GRAVEDIGGER:
      return "SENIOR_GRAVEDIGGER";
    case ENEMY_TYPE::CARROT_BOMB:
      return "CARROT_BOMB";
    case ENEMY_TYPE::SHUFFLER:
      return "SHUFFLER";
    case ENEMY_TYPE::GORILLA:
      return "GORILLA";
    case ENEMY_TYPE::GORILLA_BIG:
      return "GORILLA_BIG";
    case ENEMY_TYPE::BOX_PEPPER:
      return "BOX_PEPPER";
    case ENEMY_TYPE::BOX_CUCUMBER:
      return "BOX_CUCUMBER";
    case ENEMY_TYPE::BOX_TOMATO:
      return "BOX_TOMATO";
    case ENEMY_TYPE::BOX_SUNFLOWER:
      return "BOX_SUNFLOWER";
    case ENEMY_TYPE::BOX_PEAS:
      return "BOX_PEAS";
    case ENEMY_TYPE::BOX_CORN:
      return "BOX_CORN";
    case ENEMY_TYPE::CARROT_BOMBER_COIN:
      return "CARROT_BOMBER_COIN";
    case ENEMY_TYPE::CARROT_BOMBER_GADGET:
      return "CARROT_BOMBER_GADGET";
  }
  return {};
}
