// The wallet's load, its currencies, levels, power-ups and flags.
#include "economy/upgrade.h"

#include <algorithm>

#include "battle/const.h"
#include "economy/application_statistics.h"
#include "economy/kelto_progress.h"
#include "economy/stored_value.h"
#include "economy/upgrade_state.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"

using namespace upgrade_detail;

ChangeEvent<int> Upgrade::onChangeCoins;
ChangeEvent<int> Upgrade::onChangeMedals;

namespace {

// Fixed masks of the currencies held in memory; never stored.
constexpr std::uint32_t kCoinsMask = 0x5A3C96E1u;
// XOR with a mask is its own inverse, so the same constant hides and recovers a count: 0 medals
// are held as 0x2D71B84F.
constexpr std::uint32_t kMedalsMask = 0x2D71B84Fu;

std::string SpecKey(int id) {
  return "spec_" + std::to_string(id);
}
// The enumerator's text is part of the stored key, so changing what EnumName returns for an entity
// would leave its saved level unread.
std::string EntityKey(int e) {
  return "upgrade_" + std::string(EnumName(static_cast<UPGRADE_ENTITY>(e)));
}
std::string LocationKey(int location) {
  return "location_unlocked_" + std::to_string(location);
}

// The nineteen keys that SaveValues writes before "hash".
std::vector<std::string> WalletKeys() {
  // Load takes a wallet for a first run only when none of these exists, so a key added to
  // SaveValues belongs here too.
  std::vector<std::string> keys;
  for (int i = 0; i < kSpecCount; ++i) keys.push_back(SpecKey(i));
  keys.insert(keys.end(), {"coins", "medals", "maxLifesTime"});
  for (int e = 0; e < kEntityCount; ++e) keys.push_back(EntityKey(e));
  keys.insert(keys.end(), {"add_damage", "double_coins"});
  for (int l = 0; l < kLocationCount; ++l) keys.push_back(LocationKey(l));
  return keys;
}

engine::Ticks Now() {
  return engine::CurrentClock().UtcNow();
}

}  // namespace

Upgrade::State& Upgrade::raw() {
  static State s;
  return s;
}

Upgrade::State& Upgrade::state() {
  State& s = raw();
  if (!s.loaded) {
    // Set before Load runs, because Load calls setters and signature code that come back through
    // state(); setting the flag afterwards would recurse without end.
    s.loaded = true;
    Load(s);
  }
  return s;
}

// Nothing is saved here. The fresh State also drops the digest engine and the cached install id;
// Load and uid() make them anew.
void Upgrade::Unload() {
  raw() = State{};
}

void Upgrade::Load(State& s) {
  tempUpgrade = UPGRADE_ENTITY::ALL;
  engine::Log("constructor Upgrade");
  // Must exist before the first currency setter below, since GetMd5Hash calls through this
  // pointer.
  s.md5 = std::make_unique<Md5Digest>();

  auto& prefs = engine::Prefs();
  // A first run has none of the wallet's keys and no signature. A wallet with some keys deleted
  // is judged by its signature like any other.
  bool firstRun = !prefs.HasKey("hash");
  for (const std::string& key : WalletKeys()) firstRun = firstRun && !prefs.HasKey(key);

  for (int i = 0; i < kSpecCount; ++i) s.specCount[i] = StoredInt(SpecKey(i), -1);
  // On a fresh State coinsSet is false, so even a stored 0 gets past the setter's equality test
  // and receives its digest. The change event fires here, while lives and levels are still unread.
  _coins(StoredInt("coins", 0));
  _medals(StoredInt("medals", CONST::MEDAL_INIT_COUNT));

  const std::string lifesText = StoredString("maxLifesTime", "0");
  const auto ticks = ParseInt64(lifesText);
  // Text such as "abc" or "-5" fails here and becomes the current time, which leaves no refill
  // pending. A missing key gives "0", a valid instant long past, so lives are full then too.
  if (ticks && *ticks >= 0 && *ticks <= kMaxTicks) {
    s.maxLifesTime = *ticks;
  } else {
    LogDroppedValue("maxLifesTime", "not an instant");
    s.maxLifesTime = Now();
  }

  for (int e = 0; e < kEntityCount; ++e) s.values[e] = StoredInt(EntityKey(e), -1);
  s.addDamage = StoredInt("add_damage", 0) > 0;
  s.doubleCoins = StoredInt("double_coins", 0) > 0;
  for (int l = 0; l < kLocationCount; ++l) {
    s.unlockedLocation[l] = StoredInt(LocationKey(l), 0) > 0;
  }
  s.wasUnlocked = false;

  CheckSignature(s, firstRun);
}

void Upgrade::SaveValues() {
  State& s = state();
  // Without the shipped store settings there is no edition prefix to sign with: a signature
  // made now would wipe the wallet at the next sound start, so nothing is written.
  if (!Kelto_Platform::configurationValid()) {
    engine::LogError("wallet not saved: the store settings are broken, so it cannot be signed");
    return;
  }
  auto& prefs = engine::Prefs();
  for (int i = 0; i < kSpecCount; ++i) prefs.SetInt(SpecKey(i), s.specCount[i]);
  // The getter may find a digest mismatch and call SaveValues again; the count is then 0 with a
  // fitting digest, so the inner call finishes and this one writes 0.
  prefs.SetInt("coins", _coins());
  prefs.SetInt("medals", _medals());
  prefs.SetString("maxLifesTime", DecimalText(s.maxLifesTime));
  for (int e = 0; e < kEntityCount; ++e) prefs.SetInt(EntityKey(e), s.values[e]);
  prefs.SetInt("add_damage", s.addDamage ? 1 : 0);
  prefs.SetInt("double_coins", s.doubleCoins ? 1 : 0);
  for (int l = 0; l < kLocationCount; ++l) {
    prefs.SetInt(LocationKey(l), s.unlockedLocation[l] ? 1 : 0);
  }
  // Signed from memory, not from the keys just written: a field stored above but left out of _TH
  // would not be covered by the signature.
  prefs.SetString("hash", GetMd5Hash(_TH(), false));
  prefs.Save();
}

// --- Masked currencies.

int Upgrade::_coins() {
  State& s = state();
  const int count = static_cast<int>(s.coinsMasked ^ kCoinsMask);
  if (VerifyMd5Hash(DecimalText(count), s.coinsHash)) return count;
  // The zero and its digest go in before SaveValues, which reads _coins() again and would
  // otherwise find the same mismatch and recurse.
  s.coinsMasked = 0 ^ kCoinsMask;
  s.coinsHash = GetMd5Hash("0", false);
  SaveValues();
  onChangeCoins.Invoke(0);
  return 0;
}

// Only changes memory and tells listeners; callers save afterwards. An unchanged value raises no
// event.
void Upgrade::_coins(int value) {
  State& s = state();
  if (s.coinsSet && static_cast<int>(s.coinsMasked ^ kCoinsMask) == value) return;
  s.coinsMasked = static_cast<std::uint32_t>(value) ^ kCoinsMask;
  s.coinsHash = GetMd5Hash(DecimalText(value), false);
  s.coinsSet = true;
  onChangeCoins.Invoke(value);
}

int Upgrade::_medals() {
  State& s = state();
  const int count = static_cast<int>(s.medalsMasked ^ kMedalsMask);
  if (VerifyMd5Hash(DecimalText(count), s.medalsHash)) return count;
  s.medalsMasked = 0 ^ kMedalsMask;
  s.medalsHash = GetMd5Hash("0", false);
  SaveValues();
  onChangeMedals.Invoke(0);
  return 0;
}

void Upgrade::_medals(int value) {
  State& s = state();
  if (s.medalsSet && static_cast<int>(s.medalsMasked ^ kMedalsMask) == value) return;
  s.medalsMasked = static_cast<std::uint32_t>(value) ^ kMedalsMask;
  s.medalsHash = GetMd5Hash(DecimalText(value), false);
  s.medalsSet = true;
  onChangeMedals.Invoke(value);
}

int Upgrade::GetCoins() {
  return _coins();
}

void Upgrade::AddCoins(int value) {
  _coins(_coins() + value);
  SaveValues();
}

bool Upgrade::SpendCoins(int value) {
  const int coins = _coins();
  if (coins < value) return false;
  _coins(coins - value);
  SaveValues();
  return true;
}

int Upgrade::GetMedals() {
  return _medals();
}

void Upgrade::AddMedals(int value) {
  _medals(_medals() + value);
  SaveValues();
}

bool Upgrade::SpendMedals(int value) {
  const int medals = _medals();
  if (medals < value) return false;
  _medals(medals - value);
  SaveValues();
  return true;
}

// --- Levels, power-ups, flags.

int Upgrade::GetValue(UPGRADE_ENTITY index, int levelId) {
  // Tested before the temporary upgrade: ALL is the resting value of tempUpgrade, so asking for
  // ALL would otherwise match it and answer 2.
  if (!ValidEntity(index)) return -1;
  // The intro's level id -31 gives -31 / 30 = -1 and so lends the top level; ids 0 to 29 give
  // location 0.
  if (index == tempUpgrade || LocationOf(levelId) < 0) return 2;
  return GetStoredValue(index);
}

int Upgrade::GetStoredValue(UPGRADE_ENTITY index) {
  State& s = state();
  return ValidEntity(index) ? s.values[static_cast<int>(index)] : -1;
}

void Upgrade::SetValue(UPGRADE_ENTITY index, int value) {
  State& s = state();
  if (!ValidEntity(index)) {
    engine::LogWarning("Upgrade::SetValue: no such entity " +
                       std::to_string(static_cast<int>(index)));
    return;
  }
  s.values[static_cast<int>(index)] = value;
  // The commander counts the fighters the player raised to the top level; a temporary upgrade
  // or the intro's borrowed levels do not count.
  int top = 0;
  for (int e = 0; e < kFighterCount; ++e) {
    if (s.values[e] > 1) ++top;
  }
  Kelto_Progress::UnlockAchievement(ACHIEVEMENT::POLKAN, static_cast<float>(top) * 100.0f / 6.0f);
  SaveValues();
}

int Upgrade::GetSpec(int id) {
  State& s = state();
  return ValidSpec(id) ? s.specCount[id] : -1;
}

void Upgrade::AddSpec(int id, int value) {
  State& s = state();
  if (!ValidSpec(id)) return;
  s.specCount[id] += value;
  SaveValues();
}

void Upgrade::BuySpec(int id, int count) {
  State& s = state();
  if (!ValidSpec(id)) return;
  // A locked power-up at -1 with 3 charges bought ends at 3, where AddSpec would end at 2.
  s.specCount[id] = std::max(s.specCount[id], 0) + count;
  SaveValues();
}

bool Upgrade::UseSpec(int id, int levelId) {
  State& s = state();
  if (!ValidSpec(id) || s.specCount[id] <= 0) return false;
  s.specCount[id] -= 1;
  SaveValues();
  ApplicationStatistics::UseSpec(id, levelId);
  return true;
}

bool Upgrade::IsAddDamage(bool inGame, int levelId) {
  return state().addDamage || (inGame && LocationOf(levelId) < 0);
}

void Upgrade::AddDamage() {
  state().addDamage = true;
  SaveValues();
}

bool Upgrade::doubleCoins() {
  return state().doubleCoins;
}

void Upgrade::setDoubleCoins(bool value) {
  state().doubleCoins = value;
  SaveValues();
}

bool Upgrade::WasUnlocked() {
  return state().wasUnlocked;
}

void Upgrade::Unlock() {
  state().wasUnlocked = true;
  SaveValues();
}

// Charges and levels become 0, not the -1 of a first run, so power-ups count as unlocked with
// nothing to use. The currency setters are used so that the digests match the new zeros; their
// events fire before the remaining fields are cleared.
void Upgrade::Reset() {
  State& s = state();
  s.specCount = {0, 0, 0};
  _coins(0);
  _medals(0);
  s.maxLifesTime = Now();
  s.values.fill(0);
  s.addDamage = false;
  s.doubleCoins = false;
  s.unlockedLocation = {false, false, false};
  s.wasUnlocked = false;
  SaveValues();
}
