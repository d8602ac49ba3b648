// The phases of a fighter's phase machine. Each value 0 to 9 has one animation clip (the
// clip's name is `BasePlant::_animName`); the machine steps out of a phase when its clip has
// run its length. NO comes before the first step and stands for a moment while IDLE repeats.
#pragma once

#include <string_view>

enum class PLANT_PHASE : int {
  NO = -1,
  IDLE = 0,
  AIM_START = 1,
  AIM_LOOP = 2,
  ATTACK = 3,
  ATTACK_LOOP = 4,
  ATTACK_END = 5,
  RELOAD_START = 6,
  RELOAD_LOOP = 7,
  RELOAD_END = 8,
  VICTORY = 9,
  ALL = 10,
};

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(PLANT_PHASE value) {
  switch (value) {
    case PLANT_PHASE::NO:
      return "NO";
    case PLANT_PHASE::IDLE:
      return "IDLE";
    case PLANT_PHASE::AIM_START:
      return "AIM_START";
    case PLANT_PHASE::AIM_LOOP:
      return "AIM_LOOP";
    case PLANT_PHASE::ATTACK:
      return "ATTACK";
    case PLANT_PHASE::ATTACK_LOOP:
      return "ATTACK_LOOP";
    case PLANT_PHASE::ATTACK_END:
      return "ATTACK_END";
    case PLANT_PHASE::RELOAD_START:
      return "RELOAD_START";
    case PLANT_PHASE::RELOAD_LOOP:
      return "RELOAD_LOOP";
    case PLANT_PHASE::RELOAD_END:
      return "RELOAD_END";
    case PLANT_PHASE::VICTORY:
      return "VICTORY";
    case PLANT_PHASE::ALL:
      return "ALL";
  }
  return {};
}
