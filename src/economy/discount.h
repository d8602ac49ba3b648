// Hot deals: timed offers of upgrades, power-up charges or coins at a reduced price.
//
// A deal is created after a level (`Add`: the fourteenth first win, or a loss with no life left
// at most once a day), not started and holding only its duration. The level map starts it the
// next time it is shown (`StartNext`, which fixes the expiry) and opens the hot-deal popup on
// it; taking it grants its goods (`Use`). A deal ends when it is used, when it expires, or when
// the wallet passes it by (its fighter was upgraded some other way); the next
// `RemoveUnavailable` drops it. At most two deals are current. The list is kept in the
// preference store as one text; a stored deal that does not read is dropped with a log line.
//
// The wallet's levels are read as stored: the temporary upgrade of a battle (the fighter that
// counts as top level for one level only) neither makes nor breaks a deal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/change_event.h"
#include "economy/upgrade_entity.h"
#include "engine/device/clock.h"

class Discount {
 public:
  enum class TYPE : int {
    NONE = -1,
    PARTIAL = 0,
    COMPLETE = 1,
    GROUP = 2,
    PACK = 3,
    COINS = 4,
    ALL = 5
  };
  enum class SLOT_TYPE : int {
    NONE = -1,
    PLANT_1 = 0,
    PLANT_2 = 1,
    POWER_UP = 2,
    COINS = 3,
    ALL = 4
  };
  // The shop's fighter order.
  enum class SLOT_PLANT_DESCRIPTION : int {
    SUNFLOWER = 0,
    TOMATO = 1,
    PUMPKIN = 2,
    PEAS = 3,
    CUCUMBER = 4,
    CORN = 5,
    PEPPER = 6,
    ALL = 7,
  };
  // The power-up ids of the wallet.
  enum class SLOT_POWER_UP_DESCRIPTION : int {
    ANNIHILATION = 0,
    UNTOUCHABLE = 1,
    FIRS_AID = 2,
    ALL = 3
  };
  enum class SLOT_COINS_DESCRIPTION : int { POUCH = 0, POT = 1, CHEST = 2, ALL = 3 };

  // One good of a deal: its type and a value of the description enum that the type names.
  struct Slot {
    SLOT_TYPE type = SLOT_TYPE::NONE;
    int description = 0;
    bool operator==(const Slot&) const = default;
  };

  static constexpr const char* KEY = "Discount";
  static constexpr const char* WIN_COUNT_KEY = "DiscountWinCount";
  static constexpr const char* LOSE_TIME_KEY = "DiscountLoseTime";
  static constexpr std::array<UPGRADE_ENTITY, 7> SLOT_PLANT_DESCRIPTION_to_UPGRADE_ENTITY{
      UPGRADE_ENTITY::SUNFLOWER, UPGRADE_ENTITY::TOMATO,   UPGRADE_ENTITY::PUMPKIN,
      UPGRADE_ENTITY::PEAS,      UPGRADE_ENTITY::CUCUMBER, UPGRADE_ENTITY::CORN,
      UPGRADE_ENTITY::PEPPER};

  Discount() = default;
  // A started deal.
  Discount(TYPE type, std::vector<Slot> slots, engine::Ticks expired);
  // The deal of a stored text; none when the text does not read.
  static std::optional<Discount> FromString(std::string_view text);

  TYPE type() const { return _type; }
  const std::vector<Slot>& slots() const { return _slots; }
  // A started deal: the UTC instant it expires; not started: tick 0 plus its duration.
  engine::Ticks expired() const { return _expired; }
  bool started() const { return _started; }
  bool fromWin() const { return _fromWin; }
  // The discount in percent against the regular prices of the goods; 0 for an unknown kind.
  int value() const;
  // The stored text; none for a deal without slots.
  std::optional<std::string> ToString() const;
  // The deal for usage analytics: "reason and from", "part", "coins", "complete", "special",
  // "group".
  std::vector<std::pair<std::string, std::string>> GetParameters(bool fromClick) const;

  // Grants this deal when it is current (in the list) and not used yet, then marks it used and
  // drops it from the list.
  void Use();
  // Grants the deal at `index` of the list, when there is one.
  static void Use(int index);

  // --- The current deals.
  static const std::vector<Discount>& list();
  // May create a deal after a level; false when refused or not due.
  static bool Add(bool win, int locationNumber);
  // Starts every deal not started yet and saves.
  static void StartNext();
  // Drops the started deals that are no longer available and saves.
  static void RemoveUnavailable();
  // Raised with the whole list when a deal is added or dropped.
  static ChangeEvent<const std::vector<Discount>&>& onChange();
  // The price labels of the deal screens: 0 PARTIAL, 1 COMPLETE, 2 GROUP, 3 PACK, 4..6 the coin
  // deals by pack; each starts as the buy-button text.
  static std::array<std::string, 7>& prices();
  // Deals were started since the level map last opened the popup.
  static bool isNew();
  static void setIsNew(bool value);
  // Drops what is held in memory; the next use reads the store again.
  static void Unload();

  // --- Random draws.
  // `count` entries, all -1, filled from the last one backwards with the indexes whose flag is
  // set, taken in a shuffled order.
  static std::vector<int> GetRandomIndexes(const std::vector<bool>& flags, int count);
  // 0..n-1 shuffled by a generator seeded from the local clock.
  static std::vector<int> ShuffleIndexes(int n);
  // A duration of `hours` rounded to the nearest half hour (a tie to the even number of half
  // hours), in ticks.
  static engine::Ticks HalfHours(float hours);

  bool operator==(const Discount&) const = default;

 private:
  // The kind is one of PARTIAL..COINS with its number of slots, each holding a real good.
  bool Valid() const;
  bool Available(engine::Ticks now) const;
  void Grant() const;

  TYPE _type = TYPE::NONE;
  std::vector<Slot> _slots;
  engine::Ticks _expired = 0;
  bool _started = false;
  bool _fromWin = false;
};

constexpr std::string_view EnumName(Discount::TYPE value) {
  switch (value) {
    case Discount::TYPE::NONE:
      return "NONE";
    case Discount::TYPE::PARTIAL:
      return "PARTIAL";
    case Discount::TYPE::COMPLETE:
      return "COMPLETE";
    case Discount::TYPE::GROUP:
      return "GROUP";
    case Discount::TYPE::PACK:
      return "PACK";
    case Discount::TYPE::COINS:
      return "COINS";
    case Discount::TYPE::ALL:
      return "ALL";
  }
  return {};
}

constexpr std::string_view EnumName(Discount::SLOT_TYPE value) {
  switch (value) {
    case Discount::SLOT_TYPE::NONE:
      return "NONE";
    case Discount::SLOT_TYPE::PLANT_1:
      return "PLANT_1";
    case Discount::SLOT_TYPE::PLANT_2:
      return "PLANT_2";
    case Discount::SLOT_TYPE::POWER_UP:
      return "POWER_UP";
    case Discount::SLOT_TYPE::COINS:
      return "COINS";
    case Discount::SLOT_TYPE::ALL:
      return "ALL";
  }
  return {};
}

constexpr std::string_view EnumName(Discount::SLOT_PLANT_DESCRIPTION value) {
  switch (value) {
    case Discount::SLOT_PLANT_DESCRIPTION::SUNFLOWER:
      return "SUNFLOWER";
    case Discount::SLOT_PLANT_DESCRIPTION::TOMATO:
      return "TOMATO";
    case Discount::SLOT_PLANT_DESCRIPTION::PUMPKIN:
      return "PUMPKIN";
    case Discount::SLOT_PLANT_DESCRIPTION::PEAS:
      return "PEAS";
    case Discount::SLOT_PLANT_DESCRIPTION::CUCUMBER:
      return "CUCUMBER";
    case Discount::SLOT_PLANT_DESCRIPTION::CORN:
      return "CORN";
    case Discount::SLOT_PLANT_DESCRIPTION::PEPPER:
      return "PEPPER";
    case Discount::SLOT_PLANT_DESCRIPTION::ALL:
      return "ALL";
  }
  return {};
}

constexpr std::string_view EnumName(Discount::SLOT_POWER_UP_DESCRIPTION value) {
  switch (value) {
    case Discount::SLOT_POWER_UP_DESCRIPTION::ANNIHILATION:
      return "ANNIHILATION";
    case Discount::SLOT_POWER_UP_DESCRIPTION::UNTOUCHABLE:
      return "UNTOUCHABLE";
    case Discount::SLOT_POWER_UP_DESCRIPTION::FIRS_AID:
      return "FIRS_AID";
    case Discount::SLOT_POWER_UP_DESCRIPTION::ALL:
      return "ALL";
  }
  return {};
}

constexpr std::string_view EnumName(Discount::SLOT_COINS_DESCRIPTION value) {
  switch (value) {
    case Discount::SLOT_COINS_DESCRIPTION::POUCH:
      return "POUCH";
    case Discount::SLOT_COINS_DESCRIPTION::POT:
      return "POT";
    case Discount::SLOT_COINS_DESCRIPTION::CHEST:
      return "CHEST";
    case Discount::SLOT_COINS_DESCRIPTION::ALL:
      return "ALL";
  }
  return {};
}
