// The rows of the shop catalogue: fighter upgrades in the shop's fighter order (sunflower,
// tomato, pumpkin, peas, cucumber, corn, pepper; _1 the raise to the second level, _2 to the top),
// power-up offers, coin and medal packs, the all-fighters upgrade, the artifact, the free rewards,
// restoring purchases and double coins.
#pragma once

#include <optional>
#include <string_view>

enum class SHOP_ITEM : int {
  UNKNOWN = -1,
  SUNFLOWER_1 = 0,
  SUNFLOWER_2 = 1,
  TOMATO_1 = 2,
  TOMATO_2 = 3,
  PUMPKIN_1 = 4,
  PUMPKIN_2 = 5,
  PEAS_1 = 6,
  PEAS_2 = 7,
  CUCUMBER_1 = 8,
  CUCUMBER_2 = 9,
  CORN_1 = 10,
  CORN_2 = 11,
  PEPPER_1 = 12,
  PEPPER_2 = 13,
  FIRS_AID = 14,
  FIRS_AIDx3 = 15,
  UNTOUCHABLE = 16,
  UNTOUCHABLEx3 = 17,
  TOTAL_ANNIHILATION = 18,
  TOTAL_ANNIHILATIONx3 = 19,
  PACK = 20,
  COINS_10 = 21,
  COINS_22 = 22,
  COINS_52 = 23,
  COINS_70 = 24,
  COINS_200 = 25,
  UPGRADE_ALL = 26,
  ADD_DAMAGE = 27,
  COINS_FREE = 28,
  COINS_FACEBOOK = 29,
  COINS_TWITTER = 30,
  MEDAL_5 = 31,
  MEDAL_15 = 32,
  MEDAL_50 = 33,
  RESTORE = 34,
  DOUBLE = 35,
  ALL = 36,
};

inline constexpr int kShopItemCount = 36;

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(SHOP_ITEM value) {
  switch (value) {
    case SHOP_ITEM::UNKNOWN:
      return "UNKNOWN";
    case SHOP_ITEM::SUNFLOWER_1:
      return "SUNFLOWER_1";
    case SHOP_ITEM::SUNFLOWER_2:
      return "SUNFLOWER_2";
    case SHOP_ITEM::TOMATO_1:
      return "TOMATO_1";
    case SHOP_ITEM::TOMATO_2:
      return "TOMATO_2";
    case SHOP_ITEM::PUMPKIN_1:
      return "PUMPKIN_1";
    case SHOP_ITEM::PUMPKIN_2:
      return "PUMPKIN_2";
    case SHOP_ITEM::PEAS_1:
      return "PEAS_1";
    case SHOP_ITEM::PEAS_2:
      return "PEAS_2";
    case SHOP_ITEM::CUCUMBER_1:
      return "CUCUMBER_1";
    case SHOP_ITEM::CUCUMBER_2:
      return "CUCUMBER_2";
    case SHOP_ITEM::CORN_1:
      return "CORN_1";
    case SHOP_ITEM::CORN_2:
      return "CORN_2";
    case SHOP_ITEM::PEPPER_1:
      return "PEPPER_1";
    case SHOP_ITEM::PEPPER_2:
      return "PEPPER_2";
    case SHOP_ITEM::FIRS_AID:
      return "FIRS_AID";
    case SHOP_ITEM::FIRS_AIDx3:
      return "FIRS_AIDx3";
    case SHOP_ITEM::UNTOUCHABLE:
      return "UNTOUCHABLE";
    case SHOP_ITEM::UNTOUCHABLEx3:
      return "UNTOUCHABLEx3";
    case SHOP_ITEM::TOTAL_ANNIHILATION:
      return "TOTAL_ANNIHILATION";
    case SHOP_ITEM::TOTAL_ANNIHILATIONx3:
      return "TOTAL_ANNIHILATIONx3";
    case SHOP_ITEM::PACK:
      return "PACK";
    case SHOP_ITEM::COINS_10:
      return "COINS_10";
    case SHOP_ITEM::COINS_22:
      return "COINS_22";
    case SHOP_ITEM::COINS_52:
      return "COINS_52";
    case SHOP_ITEM::COINS_70:
      return "COINS_70";
    case SHOP_ITEM::COINS_200:
      return "COINS_200";
    case SHOP_ITEM::UPGRADE_ALL:
      return "UPGRADE_ALL";
    case SHOP_ITEM::ADD_DAMAGE:
      return "ADD_DAMAGE";
    case SHOP_ITEM::COINS_FREE:
      return "COINS_FREE";
    case SHOP_ITEM::COINS_FACEBOOK:
      return "COINS_FACEBOOK";
    case SHOP_ITEM::COINS_TWITTER:
      return "COINS_TWITTER";
    case SHOP_ITEM::MEDAL_5:
      return "MEDAL_5";
    case SHOP_ITEM::MEDAL_15:
      return "MEDAL_15";
    case SHOP_ITEM::MEDAL_50:
      return "MEDAL_50";
    case SHOP_ITEM::RESTORE:
      return "RESTORE";
    case SHOP_ITEM::DOUBLE:
      return "DOUBLE";
    case SHOP_ITEM::ALL:
      return "ALL";
  }
  return {};
}

// The item of a name (as EnumName writes it); none for any other text.
constexpr std::optional<SHOP_ITEM> ParseShopItem(std::string_view name) {
  for (int i = -1; i <= kShopItemCount; ++i)
    if (EnumName(static_cast<SHOP_ITEM>(i)) == name) return static_cast<SHOP_ITEM>(i);
  return std::nullopt;
}
