/*
 * Keeps the list of time-limited shop deals: makes them after wins and losses, stores them in the
 * preferences and hands out their goods. Add draws a deal and leaves it unstarted, with _expired
 * holding a duration; StartNext turns that into an end instant, and RemoveUnavailable drops
 * started deals that ran out or no longer fit the fighters' levels. Use grants a deal and takes it
 * off the list. They share one State, which S loads at first use, and onChange tells listeners
 * when deals are added or removed.
 */
#include "economy/discount.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/const.h"
#include "content/localized_texts.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/device/random.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"

namespace {

using TYPE = Discount::TYPE;
using SLOT_TYPE = Discount::SLOT_TYPE;
using Slot = Discount::Slot;

// The one shared state. The list is meaningful only once loaded is set; isNew is raised when
// StartNext starts a deal and falls when RemoveUnavailable finds the list empty.
struct State {
  bool loaded = false;
  std::vector<Discount> list;
  std::array<std::string, 7> prices;
  bool isNew = false;
  ChangeEvent<const std::vector<Discount>&> onChange;
};

// Gives the state without loading it, which lets Unload reset it without reading the preferences
// first.
State& Raw() {
  static State state;
  return state;
}

engine::Ticks Now() {
  return engine::CurrentClock().UtcNow();
}

// Tries the values from first to last and compares names exactly, case included. The range also
// limits what is accepted: with 0 and 4, the name of value 5 is refused.
template <class E>
std::optional<E> Parse(std::string_view name, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (EnumName(static_cast<E>(i)) == name) return static_cast<E>(i);
  return std::nullopt;
}

// The slots each kind of deal holds.
std::vector<SLOT_TYPE> SlotTypes(TYPE type) {
  // The order is part of the rule: Valid compares position by position, and Available, Grant and
  // GetParameters address slots by index.
  switch (type) {
    case TYPE::PARTIAL:
      return {SLOT_TYPE::PLANT_2};
    case TYPE::COMPLETE:
      return {SLOT_TYPE::PLANT_1, SLOT_TYPE::PLANT_2};
    case TYPE::GROUP:
      return {SLOT_TYPE::PLANT_2, SLOT_TYPE::PLANT_2};
    case TYPE::PACK:
      return {SLOT_TYPE::PLANT_2, SLOT_TYPE::POWER_UP};
    case TYPE::COINS:
      return {SLOT_TYPE::COINS};
    default:
      // An empty list marks a type that cannot form a deal, which Valid refuses.
      return {};
  }
}

// The name of a slot's description in the enum its type names; none outside PLANT_1..COINS.
std::optional<std::string_view> DescriptionName(const Slot& slot) {
  // The description is a plain int, and the slot type decides which enum it belongs to.
  switch (slot.type) {
    case SLOT_TYPE::PLANT_1:
    case SLOT_TYPE::PLANT_2:
      return EnumName(static_cast<Discount::SLOT_PLANT_DESCRIPTION>(slot.description));
    case SLOT_TYPE::POWER_UP:
      return EnumName(static_cast<Discount::SLOT_POWER_UP_DESCRIPTION>(slot.description));
    case SLOT_TYPE::COINS:
      return EnumName(static_cast<Discount::SLOT_COINS_DESCRIPTION>(slot.description));
    default:
      return std::nullopt;
  }
}

// A description of the enum the slot type names, limited to real goods (no ALL).
std::optional<int> ParseDescription(SLOT_TYPE type, std::string_view name) {
  std::optional<int> value;
  switch (type) {
    case SLOT_TYPE::PLANT_1:
    case SLOT_TYPE::PLANT_2:
      if (auto v = Parse<Discount::SLOT_PLANT_DESCRIPTION>(name, 0, 6))
        value = static_cast<int>(*v);
      break;
    case SLOT_TYPE::POWER_UP:
      if (auto v = Parse<Discount::SLOT_POWER_UP_DESCRIPTION>(name, 0, 2))
        value = static_cast<int>(*v);
      break;
    case SLOT_TYPE::COINS:
      if (auto v = Parse<Discount::SLOT_COINS_DESCRIPTION>(name, 0, 2))
        value = static_cast<int>(*v);
      break;
    default:
      break;
  }
  return value;
}

// Other spellings, such as "true", count as unreadable and not as false.
std::optional<bool> ParseBool(std::string_view text) {
  if (text == "True") return true;
  if (text == "False") return false;
  return std::nullopt;
}

// Gives at least one part, also for an empty text, and keeps empty parts: "a;;b" gives three. The
// parts are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    // For the last part, at is npos and the length is far too large; substr cuts it to the end of
    // the text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<engine::Ticks> ParseTicks(std::string_view text) {
  engine::Ticks value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x", an empty text and a number too large for Ticks are
  // refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Indexes the table unchecked, so the description must be that of a real fighter, as Valid makes
// sure.
UPGRADE_ENTITY Fighter(int description) {
  return Discount::SLOT_PLANT_DESCRIPTION_to_UPGRADE_ENTITY[description];
}

// The level the wallet has stored for a fighter. The temporary upgrade of a running battle is
// left out: it lasts one level, and a deal made or kept on it would be wrong once it ends.
int StoredLevel(UPGRADE_ENTITY entity) {
  return Upgrade::GetStoredValue(entity);
}

void Save(const State& s) {
  std::string text;
  for (const Discount& deal : s.list) {
    const auto record = deal.ToString();
    // A deal without slots has no record and is left out.
    if (!record) continue;
    if (!text.empty()) text += '|';
    text += *record;
  }
  if (text.empty()) {
    // An empty list removes the key, so no empty record is left to read.
    engine::Prefs().DeleteKey(Discount::KEY);
  } else {
    engine::Prefs().SetString(Discount::KEY, text);
  }
  engine::Prefs().Save();
}

void Load(State& s) {
  // Set before the work is done: RemoveUnavailable below calls S, which would otherwise call Load
  // again without end.
  s.loaded = true;
  // All seven prices show the buy button's text until other texts are set through prices().
  s.prices.fill(LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON));
  const std::string stored = engine::Prefs().GetString(Discount::KEY);
  if (!stored.empty()) {
    for (std::string_view record : Split(stored, '|')) {
      if (auto deal = Discount::FromString(record)) {
        s.list.push_back(std::move(*deal));
      } else {
        engine::LogWarning("Hot deals: a stored deal does not read and is dropped: " +
                           std::string(record));
      }
    }
  }
  // Drops deals that ran out since the last save. It also writes the list back, so records that
  // did not read disappear from the preferences too.
  Discount::RemoveUnavailable();
}

State& S() {
  State& s = Raw();
  if (!s.loaded) Load(s);
  return s;
}

// The earliest instant at which a loss may add a deal again; absent (or unreadable) it is now,
// and now is stored.
engine::Ticks LoseTime() {
  const std::string text = engine::Prefs().GetString(Discount::LOSE_TIME_KEY);
  if (auto ticks = ParseTicks(text); ticks && !text.empty()) return *ticks;
  // Tells an unreadable value, which is worth a warning, from a first run without the key.
  if (engine::Prefs().HasKey(Discount::LOSE_TIME_KEY))
    engine::LogWarning("Hot deals: the stored lose time is not a number and starts again from now");
  const engine::Ticks now = Now();
  engine::Prefs().SetString(Discount::LOSE_TIME_KEY, std::to_string(now));
  return now;
}

// A duration drawn in [min, max] hours, rounded to the half hour.
engine::Ticks Duration(float minHours, float maxHours) {
  return Discount::HalfHours(engine::Random::Range(minHours, maxHours));
}

}  // namespace

// A deal built this way counts as started, so expired is an instant and not a duration.
Discount::Discount(TYPE type, std::vector<Slot> slots, engine::Ticks expired)
    : _type(type), _slots(std::move(slots)), _expired(expired), _started(true) {}

std::optional<Discount> Discount::FromString(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ';');
  // Split gives at least one part, so parts[0] exists even for an empty text.
  const auto type = Parse<TYPE>(parts[0], 0, 4);
  if (!type) return std::nullopt;
  const int n = static_cast<int>(SlotTypes(*type).size());
  // Type, n slots, expiry, started and an optional fromWin: a COINS deal (n = 1) has 4 or 5 parts,
  // a GROUP deal (n = 2) has 5 or 6. The test also keeps the indexes used below in range.
  if (parts.size() < static_cast<size_t>(n) + 3 || parts.size() > static_cast<size_t>(n) + 4)
    return std::nullopt;
  Discount deal;
  deal._type = *type;
  for (int i = 1; i <= n; ++i) {
    const std::vector<std::string_view> fields = Split(parts[i], ',');
    if (fields.size() != 2) return std::nullopt;
    const auto slotType = Parse<SLOT_TYPE>(fields[0], 0, 3);
    if (!slotType) return std::nullopt;
    const auto description = ParseDescription(*slotType, fields[1]);
    if (!description) return std::nullopt;
    deal._slots.push_back({*slotType, *description});
  }
  const auto expired = ParseTicks(parts[n + 1]);
  const auto started = ParseBool(parts[n + 2]);
  if (!expired || !started) return std::nullopt;
  deal._expired = *expired;
  deal._started = *started;
  // A record without the last part is accepted, and _fromWin keeps its default.
  if (parts.size() == static_cast<size_t>(n) + 4) {
    const auto fromWin = ParseBool(parts[n + 3]);
    if (!fromWin) return std::nullopt;
    deal._fromWin = *fromWin;
  }
  // The parts were read one by one; this refuses combinations that do not belong together, such as
  // a PACK deal with two PLANT_2 slots.
  if (!deal.Valid()) return std::nullopt;
  return deal;
}

bool Discount::Valid() const {
  const std::vector<SLOT_TYPE> expected = SlotTypes(_type);
  // Comparing the sizes first keeps expected[i] in range in the loop.
  if (expected.empty() || _slots.size() != expected.size()) return false;
  for (size_t i = 0; i < _slots.size(); ++i) {
    const auto name = DescriptionName(_slots[i]);
    if (_slots[i].type != expected[i] || !name || name->empty() || *name == "ALL") return false;
  }
  return true;
}

// Writes what FromString reads. _expired goes out as it is: a duration while _started is false, an
// instant afterwards.
std::optional<std::string> Discount::ToString() const {
  if (_slots.empty()) return std::nullopt;
  std::string text(EnumName(_type));
  for (const Slot& slot : _slots) {
    text += ';';
    text += EnumName(slot.type);
    text += ',';
    if (const auto name = DescriptionName(slot)) text += *name;
  }
  text += ';' + std::to_string(_expired);
  text += _started ? ";True" : ";False";
  text += _fromWin ? ";True" : ";False";
  return text;
}

// The saving in percent against the summed regular prices, rounded up. A PARTIAL deal whose
// regular price is 8000 gives 1 - 5000 / 8000 = 0.375, thus 38. An invalid deal gives 0.
int Discount::value() const {
  if (!Valid()) return 0;
  float regular = 0;
  for (const Slot& slot : _slots) {
    const int d = slot.description;
    switch (slot.type) {
      case SLOT_TYPE::PLANT_1:
        regular += CONST::PRICE_PLANT[static_cast<int>(Fighter(d))];
        break;
      case SLOT_TYPE::PLANT_2:
        // The prices of the second step lie 8 entries after those of the first: entity 2 reads
        // entry 2 for PLANT_1 and entry 10 for PLANT_2.
        regular += CONST::PRICE_PLANT[8 + static_cast<int>(Fighter(d))];
        break;
      case SLOT_TYPE::POWER_UP:
        // Power-ups 0, 1 and 2 read the price entries 4, 2 and 0, multiplied by the number of
        // pieces in the pack.
        regular += static_cast<float>(CONST::PRICE_SPEC[4 - 2 * d] *
                                      CONST::DISCOUNT_PACK_POWERUP_COUNT[d]);
        break;
      case SLOT_TYPE::COINS:
        // Shifted by one: description 0 reads entry 1. Grant uses the same shift.
        regular += CONST::PRICE_COINS[d + 1];
        break;
      default:
        break;
    }
  }
  float worth = 0;
  switch (_type) {
    case TYPE::PARTIAL:
      worth = 5000;
      break;
    case TYPE::COMPLETE:
      worth = 10000;
      break;
    case TYPE::GROUP:
      worth = 15000;
      break;
    case TYPE::PACK:
      worth = 10000;
      break;
    case TYPE::COINS: {
      static constexpr float kCoinWorth[3] = {5000, 20000, 40000};
      worth = _slots.empty() ? 0 : kCoinWorth[_slots[0].description];
      break;
    }
    default:
      return 0;
  }
  // Keeps the division below from running on a zero price.
  if (regular <= 0) return 0;
  return static_cast<int>(std::ceil((1.0f - worth / regular) * 100.0f));
}

// All six keys are present for any deal, and those of other kinds stay empty: a PACK deal fills
// "special" with fighter and power-up, separated by a comma, besides the reason.
std::vector<std::pair<std::string, std::string>> Discount::GetParameters(bool fromClick) const {
  auto fighter = [&](size_t i) -> std::string {
    // A power-up or coin number must not be read as a fighter, as the enums share the same small
    // numbers.
    if (i >= _slots.size() || _slots[i].type == SLOT_TYPE::POWER_UP ||
        _slots[i].type == SLOT_TYPE::COINS)
      return {};
    return std::string(EnumName(static_cast<SLOT_PLANT_DESCRIPTION>(_slots[i].description)));
  };
  auto name = [&](size_t i) -> std::string {
    if (i >= _slots.size()) return {};
    return std::string(DescriptionName(_slots[i]).value_or(""));
  };
  std::string reason = _fromWin ? "Win" : "Lose";
  reason += fromClick ? " Click" : " Auto";
  return {
      {"reason and from", reason},
      {"part", _type == TYPE::PARTIAL ? fighter(0) : ""},
      {"coins", _type == TYPE::COINS ? name(0) : ""},
      {"complete", _type == TYPE::COMPLETE ? fighter(0) : ""},
      {"special", _type == TYPE::PACK ? fighter(0) + "," + name(1) : ""},
      {"group", _type == TYPE::GROUP ? fighter(0) + "," + fighter(1) : ""},
  };
}

bool Discount::Available(engine::Ticks now) const {
  // Takes _expired as an instant, so the answer holds for started deals only; a deal is still
  // available at the very instant it ends. Valid must pass before the slots are indexed below.
  if (_expired < now || !Valid()) return false;
  auto level = [&](size_t i) { return StoredLevel(Fighter(_slots[i].description)); };
  switch (_type) {
    case TYPE::PARTIAL:
    case TYPE::PACK:
      // These deals sell the step from level 1 to 2, so an upgrade obtained in another way ends
      // them.
      return level(0) == 1;
    case TYPE::COMPLETE:
      // Both slots of a COMPLETE deal made by Add name the same fighter, so the first one is
      // enough.
      return level(0) == 0;
    case TYPE::GROUP:
      return level(0) == 1 && level(1) == 1;
    case TYPE::COINS:
      return true;
    default:
      return false;
  }
}

void Discount::Grant() const {
  if (!Valid()) return;
  // Sets level 2 directly, whether the fighter was at 0 or 1.
  auto top = [&](size_t i) { Upgrade::SetValue(Fighter(_slots[i].description), 2); };
  switch (_type) {
    case TYPE::PARTIAL:
    case TYPE::COMPLETE:
      top(0);
      break;
    case TYPE::GROUP:
      top(0);
      top(1);
      break;
    case TYPE::PACK: {
      top(0);
      const int id = _slots[1].description;
      Upgrade::AddSpec(id, CONST::DISCOUNT_PACK_POWERUP_COUNT[id]);
      break;
    }
    case TYPE::COINS:
      Upgrade::AddCoins(CONST::PRICE_COINS[_slots[0].description + 1]);
      break;
    default:
      break;
  }
}

void Discount::Use() {
  State& s = S();
  const auto it = std::find(s.list.begin(), s.list.end(), *this);
  // Grants only a deal that is on the list and has not been used: _expired becomes 0 next, so a
  // second call on the same object grants nothing.
  if (it != s.list.end() && _expired > 0) Grant();
  _expired = 0;
  // A used deal leaves the list even when it had not been started.
  if (it != s.list.end()) {
    s.list.erase(it);
    s.onChange.Invoke(s.list);
  }
  // Also saves the shortened list, without which the used deal would be back after the next load.
  // The levels just granted may end other deals as well.
  RemoveUnavailable();
}

void Discount::Use(int index) {
  State& s = S();
  if (index < 0 || index >= static_cast<int>(s.list.size())) return;
  // Works on a copy, because Use erases the list's element while it is still running.
  Discount deal = s.list[index];
  deal.Use();
}

const std::vector<Discount>& Discount::list() {
  return S().list;
}

void Discount::RemoveUnavailable() {
  State& s = S();
  const engine::Ticks now = Now();
  const size_t before = s.list.size();
  // Unstarted deals stay, since their _expired is a duration and would look long past when
  // compared with now.
  std::erase_if(s.list, [now](const Discount& d) { return d._started && !d.Available(now); });
  if (s.list.empty()) s.isNew = false;
  // Saves even when nothing was removed; Use and Load rely on that.
  Save(s);
  if (s.list.size() != before) s.onChange.Invoke(s.list);
}

// Starts all waiting deals, not just one. A deal with a duration of two hours ends two hours from
// now.
void Discount::StartNext() {
  State& s = S();
  const engine::Ticks now = Now();
  for (Discount& deal : s.list) {
    // A started deal already holds an instant, and adding now again would push its end far away.
    if (deal._started) continue;
    deal._expired = now + deal._expired;
    deal._started = true;
    s.isNew = true;
  }
  Save(s);
}

// True means that the trigger fired, not that a deal was added: it is also returned when no kind
// of deal is possible. False means a full list, no coin shop, too few wins or a loss too soon
// after the last one that counted.
bool Discount::Add(bool win, int locationNumber) {
  // Frees the places of ended deals before the list is measured against its limit.
  RemoveUnavailable();
  State& s = S();
  if (static_cast<int>(s.list.size()) >= CONST::DISCOUNT_MAX_COUNT ||
      !Kelto_Platform::isShopCoins())
    return false;

  engine::PrefStore& prefs = engine::Prefs();
  if (win) {
    const int wins = prefs.GetInt(WIN_COUNT_KEY, 0) + 1;
    prefs.SetInt(WIN_COUNT_KEY, wins);
    // The count is kept in the preferences. With a trigger of 3, two wins return here and the
    // third resets the count and goes on.
    if (wins < CONST::DISCOUNT_TRIGGER_UNIQUE_WIN) return false;
    prefs.SetInt(WIN_COUNT_KEY, 0);
  } else {
    const engine::Ticks now = Now();
    if (LoseTime() > now) return false;
    // The next loss that counts is set this many hours ahead, even if no deal comes out below. The
    // cast comes first, so the product is computed in Ticks.
    prefs.SetString(LOSE_TIME_KEY,
                    std::to_string(now + static_cast<engine::Ticks>(CONST::DISCOUNT_TRIGGER_TIME) *
                                             engine::kTicksPerHour));
  }

  // Candidates in the shop's fighter order, limited by the location's fighters.
  const int firstFighter = locationNumber == 1 ? 3 : 0;
  // Location 0 offers fighters 0 to 2, location 1 offers 3 to 5 and later ones 0 to 6. A negative
  // number gives an empty range.
  const int lastFighter = locationNumber < 0    ? -1
                          : locationNumber == 0 ? 2
                          : locationNumber == 1 ? 5
                                                : 6;
  // Indexed by fighter or power-up number, so a drawn index can go straight into a slot's
  // description.
  std::vector<bool> partial(7, false), complete(7, false), powerUps(3, false);
  for (int f = firstFighter; f <= lastFighter; ++f) {
    bool inDeal = false;
    for (const Discount& deal : s.list)
      for (const Slot& slot : deal._slots)
        inDeal = inDeal || ((slot.type == SLOT_TYPE::PLANT_1 || slot.type == SLOT_TYPE::PLANT_2) &&
                            slot.description == f);
    // A fighter in a listed deal, started or not, is passed over, so that no two deals sell the
    // same upgrade.
    if (inDeal) continue;
    const int level = StoredLevel(Fighter(f));
    partial[f] = level == 1;
    complete[f] = level == 0;
  }
  for (int id = 0; id < 3; ++id) powerUps[id] = Upgrade::GetSpec(id) >= 0;
  const auto partials = std::count(partial.begin(), partial.end(), true);
  const bool anyComplete = std::count(complete.begin(), complete.end(), true) > 0;
  const bool anyPowerUp = std::count(powerUps.begin(), powerUps.end(), true) > 0;
  // Location 0 allows one coin pack, location 1 two and later ones three; a negative number allows
  // none.
  const int coinPacks = std::clamp(locationNumber + 1, 0, 3);

  std::vector<TYPE> kinds;
  if (coinPacks > 0) kinds.push_back(TYPE::COINS);
  if (partials > 0) {
    kinds.push_back(TYPE::PARTIAL);
    if (anyPowerUp) kinds.push_back(TYPE::PACK);
  }
  if (anyComplete) kinds.push_back(TYPE::COMPLETE);
  // Needs two different fighters, or GetRandomIndexes would leave a -1 in the first slot.
  if (partials >= 2) kinds.push_back(TYPE::GROUP);
  const bool coinDealExists = std::any_of(s.list.begin(), s.list.end(),
                                          [](const Discount& d) { return d._type == TYPE::COINS; });
  if (coinDealExists && std::erase(kinds, TYPE::COINS) > 0)
    engine::Log("Remove " + std::string(EnumName(TYPE::COINS)) + " bacause exists.");
  if (kinds.empty()) return true;

  const int count = static_cast<int>(kinds.size());
  // With 4 kinds and a random value of 0.6, floor(2.4) picks index 2. The min covers a value of 1,
  // which would land one past the end.
  const int pick =
      std::min(static_cast<int>(std::floor(count * engine::Random::value())), count - 1);
  Discount deal;
  deal._type = kinds[pick];
  engine::Ticks duration = 0;
  switch (deal._type) {
    case TYPE::PARTIAL:
      // PARTIAL is a candidate only when a flag is set, so the drawn index is not -1; the same
      // holds for the draws of the other kinds.
      deal._slots = {{SLOT_TYPE::PLANT_2, GetRandomIndexes(partial, 1)[0]}};
      duration = Duration(CONST::DISCOUNT_PARTIAL_TIME_MIN, CONST::DISCOUNT_PARTIAL_TIME_MAX);
      break;
    case TYPE::COMPLETE: {
      const int f = GetRandomIndexes(complete, 1)[0];
      deal._slots = {{SLOT_TYPE::PLANT_1, f}, {SLOT_TYPE::PLANT_2, f}};
      duration = Duration(CONST::DISCOUNT_COMPLETE_TIME_MIN, CONST::DISCOUNT_COMPLETE_TIME_MAX);
      break;
    }
    case TYPE::GROUP: {
      const std::vector<int> two = GetRandomIndexes(partial, 2);
      deal._slots = {{SLOT_TYPE::PLANT_2, two[0]}, {SLOT_TYPE::PLANT_2, two[1]}};
      duration = Duration(CONST::DISCOUNT_GROUP_TIME_MIN, CONST::DISCOUNT_GROUP_TIME_MAX);
      break;
    }
    case TYPE::PACK:
      deal._slots = {{SLOT_TYPE::PLANT_2, GetRandomIndexes(partial, 1)[0]},
                     {SLOT_TYPE::POWER_UP, GetRandomIndexes(powerUps, 1)[0]}};
      duration = Duration(CONST::DISCOUNT_PACK_TIME_MIN, CONST::DISCOUNT_PACK_TIME_MAX);
      break;
    case TYPE::COINS:
      deal._slots = {{SLOT_TYPE::COINS, ShuffleIndexes(coinPacks)[0]}};
      duration = Duration(CONST::DISCOUNT_COINS_TIME_MIN, CONST::DISCOUNT_COINS_TIME_MAX);
      break;
    default:
      break;
  }
  // A duration until StartNext adds the current time, so a waiting deal does not run down.
  deal._expired = duration;
  deal._started = false;
  deal._fromWin = win;
  s.list.push_back(std::move(deal));
  Save(s);
  s.onChange.Invoke(s.list);
  return true;
}

ChangeEvent<const std::vector<Discount>&>& Discount::onChange() {
  return S().onChange;
}

std::array<std::string, 7>& Discount::prices() {
  return S().prices;
}

bool Discount::isNew() {
  return S().isNew;
}

void Discount::setIsNew(bool value) {
  S().isNew = value;
}

// The listeners go too and must subscribe again. Ids restart at 1, so an old id may then name a
// different listener. The preferences stay and are read at the next use.
void Discount::Unload() {
  Raw() = State();
}

// Picks up to count flagged indexes at random, filling the result from the back. For the flags 0,
// 1, 1, 0, the order 2, 0, 1, 3 and a count of 2, the result is 1, 2. With too few flags the front
// places stay -1.
std::vector<int> Discount::GetRandomIndexes(const std::vector<bool>& flags, int count) {
  std::vector<int> result(std::max(count, 0), -1);
  int next = count - 1;
  for (int index : ShuffleIndexes(static_cast<int>(flags.size()))) {
    if (next < 0) break;
    if (flags[index]) result[next--] = index;
  }
  return result;
}

engine::Ticks Discount::HalfHours(float hours) {
  // Ties go to the even number in the default rounding mode: 1.3 hours give 2.6, so 3 halves or
  // 1.5 hours, while 1.25 hours give 2.5, so 2 halves or 1 hour.
  const auto halfHours = static_cast<engine::Ticks>(std::nearbyint(2.0f * hours));
  return halfHours * (engine::kTicksPerHour / 2);
}

// Gives 0 to n - 1 in random order, and an empty list for n of 0 or less, so a caller that reads
// the first element needs n of at least 1.
std::vector<int> Discount::ShuffleIndexes(int n) {
  std::vector<int> order(std::max(n, 0));
  for (int i = 0; i < n; ++i) order[i] = i;
  // Seeded with the low 16 bits of the local time, so two calls with the same n at the same clock
  // reading give the same order.
  engine::SystemRandom random(static_cast<int>(engine::CurrentClock().LocalNow() & 0xFFFF));
  // A Fisher-Yates shuffle from the end: only swaps are made, so no index is lost or doubled.
  for (int k = n; k >= 2; --k) std::swap(order[k - 1], order[random.Next(0, k)]);
  return order;
}
