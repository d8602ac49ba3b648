// The player's wallet and upgrade store.
//
// `Upgrade` keeps coins and medals (with change events), the upgrade level of every fighter and
// of the fertilizer, the charges of the three power-ups (0 airstrike, 1 untouchable, 2 first
// aid; -1 while locked), the add-damage artifact, double coins, the unlocked locations and the
// lives, which it derives from one instant: the UTC time at which all lives are back. It is a
// static store, loaded from the preference store at its first use; every change writes the whole
// wallet back, signs it and flushes the store. The signature (an MD5 digest of a canonical text
// of the whole state, the install id and the edition prefix) is checked once per run, at load:
// a wallet edited by hand is wiped. Coins and medals are held masked in memory, each beside the
// digest of its value, so a count changed behind the wallet's back reads as 0.
//
// The battle's state is not read here: the operations that depend on the current level take
// its level id (`levelId`: location x 30 + level, the intro -31, as the battle controller keeps
// it) and whether a battle is loaded as arguments.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "economy/change_event.h"
#include "economy/upgrade_entity.h"
#include "engine/device/clock.h"

class Md5Digest;

class Upgrade {
 public:
  Upgrade() = delete;

  // The fighter that counts as top level for the current level only; ALL for none.
  static inline UPGRADE_ENTITY tempUpgrade = UPGRADE_ENTITY::ALL;
  static inline const std::string GADGET_KEY = "gadget";
  // Called with the new count, after it changed and before the wallet is saved.
  static ChangeEvent<int> onChangeCoins;
  static ChangeEvent<int> onChangeMedals;

  // --- Coins and medals.
  static int GetCoins();
  static void AddCoins(int value);
  // False, and nothing changes, when the coins fall short.
  static bool SpendCoins(int value);
  static int GetMedals();
  static void AddMedals(int value);
  static bool SpendMedals(int value);

  // --- Upgrade levels and power-ups.
  // The level of `index`: 2 for the temporary upgrade and for every entity while the current
  // level is the intro (its location below 0); else the stored level.
  static int GetValue(UPGRADE_ENTITY index, int levelId);
  // The level the wallet holds for `index` (-1 for no such entity), whatever a running battle
  // borrows.
  static int GetStoredValue(UPGRADE_ENTITY index);
  // Stores a level (unbounded), updates the progress of the commander achievement, saves.
  static void SetValue(UPGRADE_ENTITY index, int value);
  static int GetSpec(int id);
  // Adds charges; adding -GetSpec(id) to a locked power-up unlocks it at 0 charges.
  static void AddSpec(int id, int value);
  // Uses one charge in level `levelId`; false when there is none.
  static bool UseSpec(int id, int levelId);
  // A purchase of `count` charges: a power-up still locked is unlocked first, so that every
  // charge paid for can be used (adding to the locked -1 would swallow one).
  static void BuySpec(int id, int count);
  // The artifact is owned, or a battle runs (`inGame`) on the intro.
  static bool IsAddDamage(bool inGame, int levelId);
  static void AddDamage();
  static bool doubleCoins();
  static void setDoubleCoins(bool value);
  // A flag held for the run only; nothing reads it.
  static bool WasUnlocked();
  static void Unlock();

  // --- Locations (0 is always open; 1 and 2 unlock).
  static bool WasLocationUnlocked(int location);
  static void UnlockLocation(int location);
  // Unlocks location 1, or 2 once 1 is open, and answers its number.
  static int UnlockNextLocation(bool forStars);
  // Unlocks every location whose star price the star total reaches.
  static void CheckUnlock();

  // --- Shop badge counts: how many offers the given coins can buy.
  static int GetShopEnabledPlantCount(int coins, bool inGame, int levelId);
  static int GetShopEnabledSpecCount(int coins);
  static int GetShopEnabledCount(int coins, bool inGame, int levelId);
  // The rows of the sales tab: `hotDealCount` current hot deals, double coins unless bought,
  // the power-up pack once its levels are reached, the all-fighters upgrade when it applies.
  static int GetSaleCount(int hotDealCount, int levelId);

  // --- Lives (refilling with time).
  static int GetLifes();
  static engine::Ticks maxLifesTime();
  // Seconds until the next life comes back; 0 when all are there.
  static int GetNextSeconds();
  // Minutes until all lives are back.
  static float GL();
  static void SpendLife();
  static void UnSpendLife(int count, bool fromVideo);
  static void SetMaxLifes();

  // --- Gadget record (one character per entity 0..7, '1' where its gadget was taken).
  static bool AllGadgetTaken();
  static int CountGadgetTaken();
  static int CountGadgetNotTaken();
  static bool IsGadget(UPGRADE_ENTITY entity);
  static void TakeGadget(UPGRADE_ENTITY entity);

  // --- Signature.
  // Writes every wallet key, the signature under "hash", then flushes the preference store.
  static void SaveValues();
  // The canonical text of the whole state.
  static std::string _TH();
  // The digest of `input` with the device id and the edition prefix; `old` takes the device id
  // of the older variant of the signature.
  static std::string GetMd5Hash(std::string_view input, bool old);
  // The digest of `input` equals `hash`, ignoring letter case.
  static bool VerifyMd5Hash(std::string_view input, std::string_view hash);
  static const std::string& uid();

  // Wipes the wallet: charges, levels, coins and medals 0, lives full, flags cleared; saves.
  static void Reset();
  // Drops the wallet held in memory; the next use loads it again from the preference store.
  // For a store that was replaced or emptied underneath (the progress reset).
  static void Unload();

  // The canonical text of a first run's wallet.
  static constexpr std::string_view kFirstRunText =
      "-1*-1*-1*0-2*0*-1*-1*-1*-1*-1*-1*-1*-1*False*0000000000*";

 private:
  struct State;
  static State& state();  // loads the wallet on first use
  static State& raw();    // the state without loading
  static void Load(State& s);
  static void CheckSignature(State& s, bool firstRun);

  static int _coins();
  static void _coins(int value);
  static int _medals();
  static void _medals(int value);
  static std::string _gadget();
  static void _gadget(const std::string& value);
  static void SetLifesTime(engine::Ticks ticks);
};
