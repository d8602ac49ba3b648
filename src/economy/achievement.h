// The 32 achievements and their kinds. NO and ALL bound the list; 0 to 31 index the records,
// texts and pictures.
#pragma once

#include <string_view>

// The values serve as array indexes and the names as row keys in the texts file, so renumbering an
// entry gives it another icon and renaming it loses its texts.
enum class ACHIEVEMENT : int {
  // Lies below the index range, so it must be ruled out before a value is used as an index.
  NO = -1,
  TOMATO = 0,
  PUMPKIN = 1,
  CUCUMBER = 2,
  CORN = 3,
  CAPTAIN = 4,
  ZOMBOPOLEON = 5,
  DYSON = 6,
  KING = 7,
  DRACULA = 8,
  BONUS = 9,
  PEAS_AMMO = 10,
  EARTHQUAKE = 11,
  RED_PUMPKIN = 12,
  HEALTH = 13,
  INFANTRY_GRENADE = 14,
  PILOT_SLOW = 15,
  GODLIKE = 16,
  LAST_HERO = 17,
  INVINCIBLE = 18,
  FAST_SHUFFLER = 19,
  CUT_LIANE = 20,
  DESCENT = 21,
  NOSEDIVE = 22,
  POISON = 23,
  CEMETERY = 24,
  THRILLER = 25,
  FIREWORK = 26,
  ICE_GRAVE = 27,
  SLOW_QUICK = 28,
  PRIDE = 29,
  WICK = 30,
  POLKAN = 31,
  // One past the last index and equal to kAchievementCount; a new achievement goes before it and
  // raises both.
  ALL = 32,
};

// Sizes the icon table and the rows of AchievementDesc, whose loader casts the ints 0 to 31 back
// to ACHIEVEMENT.
inline constexpr int kAchievementCount = 32;

// How an achievement is reached: by one event, by a count within one won level, or by a running
// total over won levels.
enum class ACHIEVEMENT_TYPE : int {
  INSTANT = 0,
  LEVEL = 1,
  GAME = 2,
};

// The result is also the key by which AchievementDesc::FromFile finds a row: value 0 looks for the
// row named "TOMATO". A string changed here must be changed in the texts file too.
constexpr std::string_view EnumName(ACHIEVEMENT value) {
  // Without a default case, a compiler that warns about unhandled enum values can point out an
  // entry added above but not here.
  switch (value) {
    case ACHIEVEMENT::NO:
      return "NO";
    case ACHIEVEMENT::TOMATO:
      return "TOMATO";
    case ACHIEVEMENT::PUMPKIN:
      return "PUMPKIN";
    case ACHIEVEMENT::CUCUMBER:
      return "CUCUMBER";
    case ACHIEVEMENT::CORN:
      return "CORN";
    case ACHIEVEMENT::CAPTAIN:
      return "CAPTAIN";
    case ACHIEVEMENT::ZOMBOPOLEON:
      return "ZOMBOPOLEON";
    case ACHIEVEMENT::DYSON:
      return "DYSON";
    case ACHIEVEMENT::KING:
      return "KING";
    case ACHIEVEMENT::DRACULA:
      return "DRACULA";
    case ACHIEVEMENT::BONUS:
      return "BONUS";
    case ACHIEVEMENT::PEAS_AMMO:
      return "PEAS_AMMO";
    case ACHIEVEMENT::EARTHQUAKE:
      return "EARTHQUAKE";
    case ACHIEVEMENT::RED_PUMPKIN:
      return "RED_PUMPKIN";
    case ACHIEVEMENT::HEALTH:
      return "HEALTH";
    case ACHIEVEMENT::INFANTRY_GRENADE:
      return "INFANTRY_GRENADE";
    case ACHIEVEMENT::PILOT_SLOW:
      return "PILOT_SLOW";
    case ACHIEVEMENT::GODLIKE:
      return "GODLIKE";
    case ACHIEVEMENT::LAST_HERO:
      return "LAST_HERO";
    case ACHIEVEMENT::INVINCIBLE:
      return "INVINCIBLE";
    case ACHIEVEMENT::FAST_SHUFFLER:
      return "FAST_SHUFFLER";
    case ACHIEVEMENT::CUT_LIANE:
      return "CUT_LIANE";
    case ACHIEVEMENT::DESCENT:
      return "DESCENT";
    case ACHIEVEMENT::NOSEDIVE:
      return "NOSEDIVE";
    case ACHIEVEMENT::POISON:
      return "POISON";
    case ACHIEVEMENT::CEMETERY:
      return "CEMETERY";
    case ACHIEVEMENT::THRILLER:
      return "THRILLER";
    case ACHIEVEMENT::FIREWORK:
      return "FIREWORK";
    case ACHIEVEMENT::ICE_GRAVE:
      return "ICE_GRAVE";
    case ACHIEVEMENT::SLOW_QUICK:
      return "SLOW_QUICK";
    case ACHIEVEMENT::PRIDE:
      return "PRIDE";
    case ACHIEVEMENT::WICK:
      return "WICK";
    case ACHIEVEMENT::POLKAN:
      return "POLKAN";
    case ACHIEVEMENT::ALL:
      return "ALL";
  }
  // Reached by an int cast to the enum from outside -1 to 32; the name is then empty.
  return {};
}

constexpr std::string_view EnumName(ACHIEVEMENT_TYPE value) {
  switch (value) {
    case ACHIEVEMENT_TYPE::INSTANT:
      return "INSTANT";
    case ACHIEVEMENT_TYPE::LEVEL:
      return "LEVEL";
    case ACHIEVEMENT_TYPE::GAME:
      return "GAME";
  }
  // Empty for a number outside 0 to 2.
  return {};
}
