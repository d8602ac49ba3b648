// The kinds of bonuses: the drops, the bonus pick-ups and the battle controller share them, and
// they order the chance fields of a level's bonus record. AEROBOMB is the air bomb that may come
// down in place of a bonus.
#pragma once

#include <string_view>

enum class BONUS_TYPE : int {
  AEROBOMB = -1,
  RELOAD = 0,
  HEALTH = 1,
  FROZE = 2,
  SLOW = 3,
  COIN_SILVER = 4,
  COIN_GOLD = 5,
  POISON = 6,
  EARTHQUAKE = 7,
  TOTAL = 8,
};

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(BONUS_TYPE value) {
  switch (value) {
    case BONUS_TYPE::AEROBOMB:
      return "AEROBOMB";
    case BONUS_TYPE::RELOAD:
      return "RELOAD";
    case BONUS_TYPE::HEALTH:
      return "HEALTH";
    case BONUS_TYPE::FROZE:
      return "FROZE";
    case BONUS_TYPE::SLOW:
      return "SLOW";
    case BONUS_TYPE::COIN_SILVER:
      return "COIN_SILVER";
    case BONUS_TYPE::COIN_GOLD:
      return "COIN_GOLD";
    case BONUS_TYPE::POISON:
      return "POISON";
    case BONUS_TYPE::EARTHQUAKE:
      return "EARTHQUAKE";
    case BONUS_TYPE::TOTAL:
      return "TOTAL";
  }
  return {};
}
