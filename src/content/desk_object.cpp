/*
 * Turns a desk object's value into its text name through a table indexed by that value. The two
 * markers NO and ALL are answered apart from the table, and a value that fits neither gives an
 * empty view.
 */
#include "content/desk_object.h"

#include <array>

namespace {

// The order must match the values of DESK_OBJECT: value 3 reads "BONUS_COINS_SILVER". A name put
// in the wrong place shifts those after it, and one left out leaves an empty name at the end,
// which still compiles.
constexpr std::array<std::string_view, kDeskObjectCount> kNames{
    "BONUS_AEROBOMB",
    "BONUS_BOX",
    "BONUS_COINS_GOLD",
    "BONUS_COINS_SILVER",
    "BONUS_EARTHQUAKE",
    "BONUS_FREEZING",
    "BONUS_FROG",
    "BONUS_POISON",
    "BONUS_SEEDS_HEALTH",
    "BONUS_SLOWDOWN",
    "BUSTER_HELP",
    "BUSTER_SLOWDOWN",
    "BUSTER_TOTAL_DESTROY",
    "ENEMY_BIRD_BLUE",
    "ENEMY_BIRD_RED",
    "ENEMY_BIRD_YELLOW",
    "ENEMY_GORILLA_DARK",
    "ENEMY_GORILLA_YELLOW",
    "ENEMY_GRAVEDIGGER",
    "ENEMY_INFANTRYMAN",
    "ENEMY_SHUFFLER",
    "ENEMY_KAMIKAZE",
    "ENEMY_PILOT",
    "ENEMY_PYROTECHNIST",
    "ENEMY_RED_BARON",
    "ENEMY_SENIOR_GRAVEDIGGER",
    "MECHANICS_AIRSTRIKE",
    "MECHANICS_BODYGUARD",
    "MECHANICS_FOG",
    "MECHANICS_GOURMET",
    "MECHANICS_JIHAD",
    "MECHANICS_KID_HUNGRY",
    "MECHANICS_RELEASE_CORN",
    "MECHANICS_RELEASE_CUCUMBER",
    "MECHANICS_RELEASE_EGGPLAN",
    "MECHANICS_RELEASE_PEPPER",
    "MECHANICS_RELEASE_PUMPKIN",
    "MECHANICS_RELEASE_TOMATOS",
    "MECHANICS_RELEASE_FROG",
    "MECHANICS_RELEASE_PEAS",
    "MECHANICS_SUPERWEAPON",
    "PLANT_CORN",
    "PLANT_CUCUMBER",
    "PLANT_PEAS",
    "PLANT_PEPPER",
    "PLANT_PUMPKIN",
    "PLANT_TOMATOS",
    "BOSS_CAPTAIN",
    "BOSS_DRAKULA",
    "BOSS_DYSON",
    "BOSS_KING",
    "BOSS_ZOMBOPOLEON",
};

}  // namespace

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view EnumName(DESK_OBJECT value) {
  if (value == DESK_OBJECT::NO) return "NO";
  if (value == DESK_OBJECT::ALL) return "ALL";
  const int i = static_cast<int>(value);
  if (i < 0 || i >= kDeskObjectCount) return {};
  return kNames[i];
}
