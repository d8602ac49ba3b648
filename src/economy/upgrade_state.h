// The wallet's state as the files of `Upgrade` share it. Not for other readers: everything here
// is reached through `Upgrade`'s operations.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "economy/md5_digest.h"
#include "economy/upgrade.h"

struct Upgrade::State {
  bool loaded = false;
  std::unique_ptr<Md5Digest> md5;
  std::string uid;
  std::array<int, 8> values{-1, -1, -1, -1, -1, -1, -1, -1};
  engine::Ticks maxLifesTime = 0;
  // Coins and medals masked, each with the digest of its plain decimal text; a slot is empty
  // until its first assignment.
  std::uint32_t coinsMasked = 0;
  std::string coinsHash;
  bool coinsSet = false;
  std::uint32_t medalsMasked = 0;
  std::string medalsHash;
  bool medalsSet = false;
  std::array<int, 3> specCount{-1, -1, -1};
  bool addDamage = false;
  bool doubleCoins = false;
  bool wasUnlocked = false;
  std::array<bool, 3> unlockedLocation{false, false, false};
};

namespace upgrade_detail {

inline constexpr int kSpecCount = 3;
inline constexpr int kEntityCount = 8;
inline constexpr int kFighterCount = 7;
inline constexpr int kLocationCount = 3;
// The latest instant a tick count may name (the end of the year 9999).
inline constexpr engine::Ticks kMaxTicks = 3'155'378'975'999'999'999;

inline bool ValidSpec(int id) {
  return id >= 0 && id < kSpecCount;
}
inline bool ValidEntity(UPGRADE_ENTITY e) {
  return static_cast<int>(e) >= 0 && static_cast<int>(e) < kEntityCount;
}
// Location of a level id as the battle counts it (truncated toward zero).
inline int LocationOf(int levelId) {
  return levelId / 30;
}

}  // namespace upgrade_detail
