/*
 * Drives Discount through its static calls and checks what becomes of the deals. A test sets
 * fighter levels and preference text, triggers an offer with Add or acts on the current deals,
 * then compares the list in memory, the stored text, the two trigger records and the fake clock.
 * The list is read from the preferences and then kept in memory, so stored text has to be written
 * before the first read, or Unload called, for it to show. The last tests exercise the rounding
 * and drawing helpers without the fixture.
 */
#include "economy/discount.h"

#include <gtest/gtest.h>

#include "battle/const.h"
#include "economy_fixture.h"
#include "engine/device/random.h"

namespace {

using TYPE = Discount::TYPE;
using SLOT_TYPE = Discount::SLOT_TYPE;
constexpr engine::Ticks kHour = engine::kTicksPerHour;

class DiscountTest : public EconomyTest {
 protected:
  // A fixed seed makes the draws taken from this generator repeat from run to run.
  DiscountTest() { engine::Random::InitState(7); }

  // Level 0 is the base, 1 can still be raised by a PLANT_2 slot, and 2 is the top, where a
  // fighter is no longer a candidate.
  static void SetLevels(std::initializer_list<std::pair<UPGRADE_ENTITY, int>> levels) {
    for (const auto& [entity, level] : levels) Upgrade::SetValue(entity, level);
  }
  // Sunflower, tomato and pumpkin (the fighters of location 0) at the top level.
  static void LocationZeroDone() {
    SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 2},
               {UPGRADE_ENTITY::TOMATO, 2},
               {UPGRADE_ENTITY::PUMPKIN, 2}});
  }
  // Writes the preference and nothing else. A test that has already read the list must also call
  // Unload, or the deals in memory stay as they were.
  void Store(const std::string& text) { prefs().SetString(Discount::KEY, text); }
  std::string Stored() { return prefs().GetString(Discount::KEY); }
  int WinCount() { return prefs().GetInt(Discount::WIN_COUNT_KEY, 0); }
  // The fields are kind, slots, expiry, started and from-win. Because started is True here, the
  // expiry is an instant on the clock; with False it would be a length of time that begins to run
  // at StartNext.
  std::string CoinDeal(engine::Ticks expiry) {
    return "COINS;COINS,POUCH;" + std::to_string(expiry) + ";True;True";
  }
};

// The first thirteen wins return false and leave counts 1 to 13; the fourteenth returns true,
// creates the deal and puts the count back to 0.
TEST_F(DiscountTest, TheFourteenthFirstWinAddsADeal) {
  for (int win = 1; win <= 13; ++win) {
    EXPECT_FALSE(Discount::Add(true, 0));
    EXPECT_EQ(WinCount(), win);
  }
  EXPECT_TRUE(Discount::list().empty());
  int changes = 0;
  // Subscribed after the thirteen silent wins, so the count covers the fourteenth alone. The
  // callback must already see the new deal in the list it is given.
  Discount::onChange().Subscribe([&](const std::vector<Discount>& list) {
    ++changes;
    EXPECT_EQ(list.size(), 1u);
  });
  EXPECT_TRUE(Discount::Add(true, 0));
  EXPECT_EQ(WinCount(), 0);
  EXPECT_EQ(changes, 1);
  // A first run's fighters are not met yet: only coins are on offer, the pouch at location 0.
  ASSERT_EQ(Discount::list().size(), 1u);
  const Discount& deal = Discount::list()[0];
  EXPECT_EQ(deal.type(), TYPE::COINS);
  EXPECT_EQ(deal.slots(), (std::vector<Discount::Slot>{{SLOT_TYPE::COINS, 0}}));
  EXPECT_FALSE(deal.started());
  EXPECT_TRUE(deal.fromWin());
  // The deal has not started, so expired() is a length and not an instant: five to eight hours for
  // coins, in whole half hours.
  EXPECT_GE(deal.expired(), 5 * kHour);
  EXPECT_LE(deal.expired(), 8 * kHour);
  EXPECT_EQ(deal.expired() % (kHour / 2), 0);
  EXPECT_EQ(Stored(), *deal.ToString());
}

TEST_F(DiscountTest, ALossWithNoLivesAddsADealOnceADay) {
  EXPECT_TRUE(Discount::Add(false, 0));
  ASSERT_EQ(Discount::list().size(), 1u);
  EXPECT_FALSE(Discount::list()[0].fromWin());
  // The key holds the instant until which further losses are refused, not the time of the loss.
  const std::string blockedUntil = std::to_string(kTestNow + 24 * kHour);
  EXPECT_EQ(prefs().GetString(Discount::LOSE_TIME_KEY), blockedUntil);
  // One hour short of the day the loss is refused, and the refusal must not push the block further
  // on.
  clock().Advance(23 * kHour);
  EXPECT_FALSE(Discount::Add(false, 0));
  EXPECT_EQ(prefs().GetString(Discount::LOSE_TIME_KEY), blockedUntil);
  EXPECT_EQ(Discount::list().size(), 1u);
  // A day later the lose time moves on; with a coin deal current and no fighter to offer,
  // nothing is created.
  clock().Advance(kHour);
  // True means that the trigger was accepted, not that a deal was made. Exactly 24 hours is
  // already enough, and the new block runs to hour 48.
  EXPECT_TRUE(Discount::Add(false, 0));
  EXPECT_EQ(prefs().GetString(Discount::LOSE_TIME_KEY), std::to_string(kTestNow + 48 * kHour));
  // The first deal outlives the day although its length is at most eight hours, because its time
  // does not run until it is started.
  EXPECT_EQ(Discount::list().size(), 1u);
  // The match is on the exact text of the log, spelling included.
  EXPECT_TRUE(host.log().Contains("Remove COINS bacause exists."));
}

TEST_F(DiscountTest, TwoCurrentDealsRefuseAtOnce) {
  Store(CoinDeal(kTestNow + kHour) + "|" + CoinDeal(kTestNow + 2 * kHour));
  // A count of 13 and a lose time of 0 would let both triggers through. That they stay untouched
  // shows that the check for two current deals comes before either record is changed.
  prefs().SetInt(Discount::WIN_COUNT_KEY, 13);
  prefs().SetString(Discount::LOSE_TIME_KEY, "0");
  EXPECT_FALSE(Discount::Add(true, 2));
  EXPECT_FALSE(Discount::Add(false, 2));
  EXPECT_EQ(WinCount(), 13);
  EXPECT_EQ(prefs().GetString(Discount::LOSE_TIME_KEY), "0");
  EXPECT_EQ(Discount::list().size(), 2u);
}

// Fighters at the top and a coin deal already current leave nothing to offer. The win count still
// returns to 0, so the next offer from wins needs another fourteen.
TEST_F(DiscountTest, AnEmptyOfferCreatesNothingButCountsTheTrigger) {
  LocationZeroDone();
  Store(CoinDeal(kTestNow + kHour));
  prefs().SetInt(Discount::WIN_COUNT_KEY, 13);
  EXPECT_TRUE(Discount::Add(true, 0));
  EXPECT_EQ(WinCount(), 0);
  EXPECT_EQ(Discount::list().size(), 1u);
}

TEST_F(DiscountTest, CandidatesFollowTheLocationAndTheCurrentDeals) {
  // Sunflower (location 0) and peas (location 1) could be raised to the top; power-ups are
  // locked, so a partial deal is the only fighter deal.
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 1}, {UPGRADE_ENTITY::PEAS, 1}});
  Store(CoinDeal(kTestNow + 10 * kHour));
  EXPECT_TRUE(Discount::Add(false, 1));
  ASSERT_EQ(Discount::list().size(), 2u);
  const Discount& deal = Discount::list()[1];
  EXPECT_EQ(deal.type(), TYPE::PARTIAL);
  // Index 3 is peas, the fighter of the location passed in. Sunflower, index 0, could be raised
  // too but belongs to the earlier location, and coins are ruled out by the current coin deal.
  EXPECT_EQ(deal.slots(), (std::vector<Discount::Slot>{{SLOT_TYPE::PLANT_2, 3}}));
  // An unstarted length again; a partial deal lasts one to two hours, which on the half-hour grid
  // leaves three possible values.
  const engine::Ticks d = deal.expired();
  EXPECT_TRUE(d == kHour || d == 3 * kHour / 2 || d == 2 * kHour) << d;
}

// The sunflower is the one fighter that could be raised, and the stored deal already holds it.
// That deal counts as current even though it has not been started.
TEST_F(DiscountTest, AFighterInADealIsNoCandidate) {
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 1}});
  Store("PARTIAL;PLANT_2,SUNFLOWER;" + std::to_string(kHour) + ";False;True");
  EXPECT_TRUE(Discount::Add(false, 0));
  // Only coins were left to offer.
  ASSERT_EQ(Discount::list().size(), 2u);
  EXPECT_EQ(Discount::list()[1].type(), TYPE::COINS);
}

TEST_F(DiscountTest, TheTemporaryUpgradeDoesNotCountForDeals) {
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 1}});
  Store("PARTIAL;PLANT_2,SUNFLOWER;" + std::to_string(kTestNow + kHour) + ";True;True");
  // The battle's game-over runs while the sunflower counts as top level for this level only.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::SUNFLOWER;
  // If the temporary upgrade counted, the sunflower would look like level 2 and its deal would be
  // dropped, as happens after a real upgrade.
  Discount::RemoveUnavailable();
  ASSERT_EQ(Discount::list().size(), 1u);
  // The battle still relies on the temporary upgrade after this call, so it must be left set.
  EXPECT_EQ(Upgrade::tempUpgrade, UPGRADE_ENTITY::SUNFLOWER);
  // Nor does it hide a fighter that can be raised: tomato at level 1 is the one candidate.
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 2}, {UPGRADE_ENTITY::TOMATO, 1}});
  Upgrade::tempUpgrade = UPGRADE_ENTITY::TOMATO;
  Store(CoinDeal(kTestNow + kHour));
  // The list is in memory from the first half of the test; without this the coin deal just stored
  // would not be seen, and coins could be offered again.
  Discount::Unload();
  EXPECT_TRUE(Discount::Add(false, 0));
  ASSERT_EQ(Discount::list().size(), 2u);
  EXPECT_EQ(Discount::list()[1].slots()[0], (Discount::Slot{SLOT_TYPE::PLANT_2, 1}));
}

// The last two rows give 0: a deal without a kind, and a coin deal whose slot holds a fighter, so
// kind and slots have to agree.
TEST_F(DiscountTest, ValueOfEachKind) {
  const struct {
    TYPE type;
    std::vector<Discount::Slot> slots;
    int value;
  } cases[] = {
      {TYPE::PARTIAL, {{SLOT_TYPE::PLANT_2, 0}}, 48},
      {TYPE::PARTIAL, {{SLOT_TYPE::PLANT_2, 6}}, 55},
      {TYPE::COMPLETE, {{SLOT_TYPE::PLANT_1, 0}, {SLOT_TYPE::PLANT_2, 0}}, 14},
      {TYPE::GROUP, {{SLOT_TYPE::PLANT_2, 0}, {SLOT_TYPE::PLANT_2, 1}}, 24},
      {TYPE::PACK, {{SLOT_TYPE::PLANT_2, 0}, {SLOT_TYPE::POWER_UP, 0}}, 21},
      {TYPE::COINS, {{SLOT_TYPE::COINS, 0}}, 53},
      {TYPE::COINS, {{SLOT_TYPE::COINS, 1}}, 29},
      {TYPE::COINS, {{SLOT_TYPE::COINS, 2}}, 36},
      {TYPE::NONE, {{SLOT_TYPE::COINS, 2}}, 0},
      {TYPE::COINS, {{SLOT_TYPE::PLANT_2, 6}}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Discount(c.type, c.slots, 0).value(), c.value);
}

TEST_F(DiscountTest, StartAndExpireWithTheClock) {
  Store("PARTIAL;PLANT_2,PEAS;" + std::to_string(3 * kHour / 2) + ";False;True");
  SetLevels({{UPGRADE_ENTITY::PEAS, 1}});
  ASSERT_EQ(Discount::list().size(), 1u);
  EXPECT_FALSE(Discount::isNew());
  // Starting adds the current time to the stored length, sets the flag and saves both, so that the
  // remaining time survives a restart.
  Discount::StartNext();
  EXPECT_TRUE(Discount::isNew());
  EXPECT_TRUE(Discount::list()[0].started());
  EXPECT_EQ(Discount::list()[0].expired(), kTestNow + 3 * kHour / 2);
  EXPECT_EQ(Stored(),
            "PARTIAL;PLANT_2,PEAS;" + std::to_string(kTestNow + 3 * kHour / 2) + ";True;True");
  int changes = 0;
  Discount::onChange().Subscribe([&](const std::vector<Discount>&) { ++changes; });
  clock().Advance(3 * kHour / 2);
  Discount::RemoveUnavailable();
  EXPECT_EQ(Discount::list().size(), 1u);  // its last instant still counts
  // One tick past the expiry is enough to remove the deal. Listeners hear of that removal but not
  // of the earlier call, which changed nothing.
  clock().Advance(1);
  Discount::RemoveUnavailable();
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Discount::isNew());
  // An emptied list removes the key instead of leaving an empty text behind.
  EXPECT_FALSE(prefs().HasKey(Discount::KEY));
}

TEST_F(DiscountTest, AFighterUpgradedMeanwhileEndsItsDeal) {
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 1}});
  Store("PARTIAL;PLANT_2,SUNFLOWER;" + std::to_string(kTestNow + kHour) + ";True;True");
  ASSERT_EQ(Discount::list().size(), 1u);
  int changes = 0;
  Discount::onChange().Subscribe([&](const std::vector<Discount>& list) {
    ++changes;
    EXPECT_TRUE(list.empty());
  });
  // Time is left on the deal, but at level 2 its slot has nothing more to give. Removal waits for
  // RemoveUnavailable, which then notifies once with the list already emptied.
  SetLevels({{UPGRADE_ENTITY::SUNFLOWER, 2}});
  Discount::RemoveUnavailable();
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(changes, 1);
}

TEST_F(DiscountTest, UseGrantsWhatTheDealHolds) {
  const std::string later = std::to_string(kTestNow + kHour);
  const struct {
    std::string record;
    std::function<void()> check;
  } cases[] = {
      {"PARTIAL;PLANT_2,PUMPKIN;" + later + ";True;True",
       [] { EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PUMPKIN, 0), 2); }},
      {"COMPLETE;PLANT_1,CORN;PLANT_2,CORN;" + later + ";True;False",
       [] { EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::CORN, 0), 2); }},
      {"GROUP;PLANT_2,TOMATO;PLANT_2,PEPPER;" + later + ";True;True",
       [] {
         EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::TOMATO, 0), 2);
         EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEPPER, 0), 2);
       }},
      {"PACK;PLANT_2,PEAS;POWER_UP,FIRS_AID;" + later + ";True;True",
       [] {
         EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEAS, 0), 2);
         EXPECT_EQ(Upgrade::GetSpec(2), 11);
       }},
      {"COINS;COINS,CHEST;" + later + ";True;True", [] { EXPECT_EQ(Upgrade::GetCoins(), 62500); }},
  };
  for (const auto& c : cases) {
    // The order matters: the previous case's list and upgrades go first, then levels and text are
    // set, and the first list() call loads them. Corn stays at base level because its COMPLETE
    // deal covers both steps, from 0 to 2.
    Discount::Unload();
    Upgrade::Reset();  // every fighter at base level, power-ups unlocked with no charge
    SetLevels({{UPGRADE_ENTITY::PUMPKIN, 1},
               {UPGRADE_ENTITY::TOMATO, 1},
               {UPGRADE_ENTITY::PEPPER, 1},
               {UPGRADE_ENTITY::PEAS, 1}});
    Store(c.record);
    ASSERT_EQ(Discount::list().size(), 1u) << c.record;
    // A copy, because Use removes the entry from the list and a reference into it would no longer
    // be valid. The copy's expiry becomes 0, and a second Use on it then grants nothing.
    Discount deal = Discount::list()[0];
    deal.Use();
    c.check();
    EXPECT_EQ(deal.expired(), 0);
    EXPECT_TRUE(Discount::list().empty()) << c.record;
    EXPECT_FALSE(prefs().HasKey(Discount::KEY));
    // A deal already used grants nothing.
    const int coins = Upgrade::GetCoins();
    deal.Use();
    EXPECT_EQ(Upgrade::GetCoins(), coins);
  }
}

TEST_F(DiscountTest, UseByIndex) {
  Store(CoinDeal(kTestNow + kHour));
  // With one deal, index 1 is out of range and is ignored without using or removing anything.
  Discount::Use(1);
  EXPECT_EQ(Discount::list().size(), 1u);
  Discount::Use(0);
  EXPECT_TRUE(Discount::list().empty());
  EXPECT_EQ(Upgrade::GetCoins(), 10500);
}

// Reading checks the form and not the clock: started deals with an expiry of 5 or 7 are long over
// and still read. An unknown kind or fighter, a bad number or flag, a missing field before the
// last, or a slot that does not fit the kind rejects the whole text.
TEST_F(DiscountTest, StoredTextsReadAndWrite) {
  const struct {
    std::string text;
    bool reads;
    bool fromWin;
  } cases[] = {
      {"PARTIAL;PLANT_2,PEAS;54000000000;False;True", true, true},
      {"PACK;PLANT_2,CORN;POWER_UP,UNTOUCHABLE;5;True;False", true, false},
      {"COINS;COINS,POT;7;True", true, false},  // no last field: not from a win
      {"GROUP;PLANT_2,SUNFLOWER;PLANT_2,PEPPER;9;False;False", true, false},
      {"PARTIAL;PLANT_2,BANANA;5;True;True", false, false},
      {"SALE;COINS,POT;7;True;True", false, false},
      {"NONE;7;True;True", false, false},
      {"COINS;COINS,POT;seven;True;True", false, false},
      {"COINS;COINS,POT;7;yes;True", false, false},
      {"COINS;COINS,POT", false, false},
      {"COINS;PLANT_2,PEAS;7;True;True", false, false},
      {"COINS;COINS,ALL;7;True;True", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    const auto deal = Discount::FromString(c.text);
    ASSERT_EQ(deal.has_value(), c.reads) << c.text;
    if (!deal) continue;
    EXPECT_EQ(deal->fromWin(), c.fromWin) << c.text;
    const auto written = deal->ToString();
    ASSERT_TRUE(written.has_value());
    // Writing and reading again must give an equal deal, even where the first text was shorter
    // than the written form.
    EXPECT_EQ(Discount::FromString(*written), deal) << c.text;
  }
  EXPECT_EQ(*Discount::FromString("PARTIAL;PLANT_2,PEAS;54000000000;False;True")->ToString(),
            "PARTIAL;PLANT_2,PEAS;54000000000;False;True");
  // A four-field text is written back with the fifth field spelled out as False.
  EXPECT_EQ(*Discount::FromString("COINS;COINS,POT;7;True")->ToString(),
            "COINS;COINS,POT;7;True;False");
  EXPECT_FALSE(Discount().ToString().has_value());
}

TEST_F(DiscountTest, SaveAndLoadKeepTheDealsAndDropWhatDoesNotRead) {
  SetLevels({{UPGRADE_ENTITY::PEAS, 1}});
  // The bar separates deals. The middle piece does not read, and its two neighbours must survive
  // it.
  Store("PARTIAL;PLANT_2,PEAS;54000000000;False;True|garbage;;|" + CoinDeal(kTestNow + kHour));
  ASSERT_EQ(Discount::list().size(), 2u);
  EXPECT_TRUE(host.log().Contains("a stored deal does not read and is dropped: garbage;;"));
  const std::string saved =
      "PARTIAL;PLANT_2,PEAS;54000000000;False;True|" + CoinDeal(kTestNow + kHour);
  // Loading alone has already rewritten the preference without the dropped piece, so the second
  // load finds the same text and leaves it unchanged.
  EXPECT_EQ(Stored(), saved);
  // As at the next start.
  Discount::Unload();
  EXPECT_EQ(Discount::list().size(), 2u);
  EXPECT_EQ(Stored(), saved);
  EXPECT_EQ(Discount::prices()[0], "购买");
  EXPECT_EQ(Discount::prices()[6], "购买");
}

TEST_F(DiscountTest, AnUnreadableLoseTimeStartsAgainFromNow) {
  // Text that is not a number does not block the loss; it is replaced by a block of 24 hours from
  // now.
  prefs().SetString(Discount::LOSE_TIME_KEY, "soon");
  EXPECT_TRUE(Discount::Add(false, 0));
  EXPECT_EQ(Discount::list().size(), 1u);
  EXPECT_EQ(prefs().GetString(Discount::LOSE_TIME_KEY), std::to_string(kTestNow + 24 * kHour));
}

TEST_F(DiscountTest, NoCoinPackBeforeTheFirstLocation) {
  // The intro level's location: no fighters and no coin pack to offer.
  EXPECT_TRUE(Discount::Add(false, -1));
  EXPECT_TRUE(Discount::list().empty());
}

TEST(DiscountDraws, HalfHoursRoundToEven) {
  // Hours are doubled, rounded and halved, with ties going to the even count of half hours: 1.25
  // is 2.5 halves and becomes 2, so 1.0 hour, while 1.75 is 3.5 halves and becomes 4, so 2.0
  // hours. 1.3 is 2.6 halves, no tie, and gives 1.5.
  const std::pair<float, double> cases[] = {{1.0f, 1.0}, {1.25f, 1.0}, {1.3f, 1.5}, {1.75f, 2.0},
                                            {2.0f, 2.0}, {6.25f, 6.0}, {8.0f, 8.0}};
  for (const auto& [hours, rounded] : cases)
    EXPECT_EQ(Discount::HalfHours(hours), static_cast<engine::Ticks>(rounded * kHour)) << hours;
}

TEST(DiscountDraws, RandomIndexesTakeOnlyFlaggedIndexes) {
  // There is no fixture here, so the test installs its own clock. The draws depend on the current
  // instant, and advancing one tick per round gives twenty different ones.
  engine::FakeClock clock;
  engine::SetClock(&clock);
  const std::vector<bool> flags{false, true, false, true, true};
  for (int tick = 0; tick < 20; ++tick) {
    clock.Advance(1);
    const std::vector<int> two = Discount::GetRandomIndexes(flags, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    for (int i : two) EXPECT_TRUE(i >= 0 && flags[i]);
    // Five are asked for but three flags are set, so two places stay at -1, and these come first.
    // Callers have to check for -1 before using an index.
    const std::vector<int> five = Discount::GetRandomIndexes(flags, 5);
    EXPECT_EQ(std::count(five.begin(), five.end(), -1), 2);
    EXPECT_EQ(five[0], -1);
    EXPECT_EQ(five[1], -1);
    std::vector<int> order = Discount::ShuffleIndexes(6);
    EXPECT_EQ(Discount::ShuffleIndexes(6), order);  // same instant, same order
    // Sorting shows that the shuffle holds each index from 0 to 5 exactly once.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
  EXPECT_TRUE(Discount::ShuffleIndexes(0).empty());
  // The clock is a local of this test, so the global pointer must be cleared before it goes out of
  // scope.
  engine::SetClock(nullptr);
}

}  // namespace
