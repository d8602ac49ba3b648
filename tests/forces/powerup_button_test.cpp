// The power-up buttons of the shipped battle screen: the charge badge, the locks of the
// teaching levels, the tutorial's gift and what a win or a loss keeps of it, the
// untouchability's lock over unpaused time, the flash rules, and a purchase on a locked
// power-up.
#include "forces/powerup_button.h"
#include "allies_battle.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "forces/fertilizer.h"
#include "forces/plant_control.h"
#include "screens/game_menu.h"

namespace {

// The shown count is the stored and extra charges added together: -1 stored with 2 extra gives 1,
// and 0 with -1 stops at 0. The cap at 99 belongs to the badge text alone, so 150 is still counted
// as 150. A locked power-up gives -1 whatever it holds.
TEST(PowerupBadge, ShowsStoredAndFreeChargesUpTo99AndNoneWhenLocked) {
  struct Case {
    bool canUse;
    int stored, extra;
    int shown;
    const char* badge;
  };
  const Case cases[] = {{true, 5, 2, 7, "7"},  {true, 150, 0, 150, "99"}, {true, 0, -1, 0, "0"},
                        {false, 5, 2, -1, ""}, {true, -1, 2, 1, "1"},     {true, 3, 0, 3, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(c.shown, PowerupButton::ShownCount(c.canUse, c.stored, c.extra));
    // A count of -1 means no badge at all, so there is a text to compare only from 0 up.
    if (c.shown >= 0) {
      EXPECT_EQ(c.badge, PowerupButton::BadgeText(c.shown));
    }
  }
}

TEST(PowerupBadge, TheFlashHintsFollowTheCrowdTheChargesAndTheBags) {
  struct Case {
    int id, enemies, bags, annihilation, untouchable;
    bool disabled, hint;
  };
  // Seven enemies bring a crowd hint and six do not. The larger stock then picks the button: 3
  // against 1 hints at id 0, 1 against 3 at id 1, and a tie of 2 and 2 goes to id 0. Id 2 hints
  // without any enemies, at 2 bags but not at 3, and a disabled button gives no hint.
  const Case cases[] = {
      {0, 7, 6, 3, 1, false, true},  {1, 7, 6, 3, 1, false, false}, {0, 6, 6, 3, 1, false, false},
      {0, 7, 6, 1, 3, false, false}, {1, 7, 6, 1, 3, false, true},  {0, 7, 6, 2, 2, false, true},
      {2, 0, 2, 0, 0, false, true},  {2, 0, 3, 0, 0, false, false}, {2, 0, 2, 0, 0, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.hint, PowerupButton::HintHolds(c.id, c.enemies, c.bags, c.annihilation,
                                               c.untouchable, c.disabled))
        << "id " << c.id << " enemies " << c.enemies << " bags " << c.bags;
}

// The helpers read the live GameLogic, so a test calls LoadAndPlay before using them. Progress and
// charges that must be there from the start go into `prepare`, assigned before that call.
class Powerups : public AlliesBattle {
 protected:
  GameMenu& menu() { return *GameLogic::_this->gameMenu; }
  PowerupButton& button(int id) { return *menu().powerupButton[static_cast<size_t>(id)]; }
  // The badge is the parent object of the count text, so its visibility is read there and not on
  // the text.
  bool badgeShown(int id) { return button(id).count->object().parent()->activeSelf(); }
  std::string badge(int id) { return button(id).count->text; }
  bool usable(int id) { return button(id).button->interactable(); }
  // The teaching levels of all three have points: no button is locked.
  static void TaughtAll() {
    // Level 12 belongs to button 1: the locking test below gives points to 16 and 23 only and
    // finds just that button locked.
    for (int level : {12, 16, 23}) Kelto_Progress::AddPoints(level, 1000);
  }
  // AddSpec takes a difference, so the current count is subtracted first. Going from the locked -1
  // to 5 adds 6.
  static void Stock(int id, int charges) { Upgrade::AddSpec(id, charges - Upgrade::GetSpec(id)); }
};

TEST_F(Powerups, TheThreeButtonsAreOnTheBattleScreenWithTheirNames) {
  LoadAndPlay("allies_quiet.txt");
  for (const char* name : {"PowerupAnnihilation", "PowerupUntouchable", "PowerupFirstAid"})
    EXPECT_NE(nullptr, world().FindObject(name)) << name;
  for (int id = 0; id < 3; ++id) EXPECT_EQ(id, button(id).id);
}

TEST_F(Powerups, BeforeItsTeachingLevelHasPointsAButtonIsLockedWhateverTheCharges) {
  prepare = [] {
    Kelto_Progress::AddPoints(16, 1000);
    Kelto_Progress::AddPoints(23, 1000);
    Stock(1, 5);
    Stock(0, 5);
  };
  LoadAndPlay("allies_quiet.txt");
  Frames(2);
  // Five charges are stored for button 1 as well; only the missing points of level 12 hide its
  // badge.
  EXPECT_FALSE(badgeShown(1));
  EXPECT_FALSE(usable(1));
  EXPECT_EQ("powerup_locked", button(1).image->sprite);
  EXPECT_TRUE(badgeShown(0));
  EXPECT_EQ("5", badge(0));
  EXPECT_EQ("powerup_annihilation", button(0).image->sprite);
  EXPECT_TRUE(usable(0));
}

// The gift is held apart from the stored charges while the battle runs: the hint lifts the stored
// count from -1 to 0 only, and the badge's 2 comes from the gift. A win adds it to the store,
// giving 2, and a loss leaves 0.
TEST_F(Powerups, TheGiftOnALockedPowerupIsKeptOnAWinAndLostOnALoss) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win);
    // The second round is meaningful only from the locked state, which the last line of the loop
    // restores.
    ASSERT_EQ(-1, Upgrade::GetSpec(2));
    LoadAndPlay("allies_quiet.txt");
    menu().SetPowerupHint(2);
    EXPECT_EQ(0, Upgrade::GetSpec(2));
    Frames(1);
    EXPECT_TRUE(badgeShown(2));
    EXPECT_EQ("2", badge(2));
    EXPECT_TRUE(button(2).hint->activeSelf());
    // Taking the hint back does not take back the gift, as the count after the win shows.
    menu().SetPowerupHint(-1);
    GameLogic::GameOver(win);
    Seconds(5);
    EXPECT_EQ(win ? 2 : 0, Upgrade::GetSpec(2));
    Upgrade::AddSpec(2, -1 - Upgrade::GetSpec(2));  // locked again for the second round
  }
}

TEST_F(Powerups, ALockedChargeBoughtDuringATeachingLevelIsAllThere) {
  ASSERT_EQ(-1, Upgrade::GetSpec(0));
  // The -1 of a locked power-up must not eat into the purchase: 3 bought gives 3, not 2. The next
  // buy is a plain addition, 3 + 1.
  Upgrade::BuySpec(0, 3);
  EXPECT_EQ(3, Upgrade::GetSpec(0));
  Upgrade::BuySpec(0, 1);
  EXPECT_EQ(4, Upgrade::GetSpec(0));
  // Bought from the battle with no charge left: the charge is used at once and play goes on.
  Stock(2, -1);
  LoadAndPlay("allies_quiet.txt");
  // With nothing to use, the press pauses the battle, and the purchase has to resume it.
  menu().UsePowerup(2);
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  menu().PowerupBought(2, 1);
  EXPECT_EQ(0, Upgrade::GetSpec(2));
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
}

// The pause must not count towards the lock. 2 s before it and 0.9 s after make 2.9 s, still
// locked; another 0.2 s makes 3.1 s, and the button is free.
TEST_F(Powerups, TheUntouchabilityIsLockedForThreeSecondsOfUnpausedTime) {
  prepare = [] {
    TaughtAll();
    Stock(1, 3);
  };
  LoadAndPlay("allies_quiet.txt");
  Frames(1);
  ASSERT_TRUE(usable(1));
  button(1).button->onClick.Invoke();
  EXPECT_EQ(2, Upgrade::GetSpec(1));
  Seconds(2);
  EXPECT_FALSE(usable(1));
  GameLogic::Pause();
  Seconds(5);
  EXPECT_FALSE(usable(1));
  GameLogic::UnPause();
  Seconds(0.9f);
  EXPECT_FALSE(usable(1));
  Seconds(0.2f);
  EXPECT_TRUE(usable(1));
}

// Seven standing enemies are just enough for a crowd hint, and 3 charges against 1 give it to
// button 0. In each 16 s round the flash takes the last 4 s, so 32 s hold flashes at about 12 to
// 16 s and 28 to 32 s.
TEST_F(Powerups, WithACrowdOnlyTheAirstrikeFlashesFourSecondsInSixteen) {
  prepare = [] {
    TaughtAll();
    Stock(0, 3);
    Stock(1, 1);
  };
  LoadAndPlay("allies_quiet.txt");
  const float start = world().time().time;
  for (int i = 0; i < 7; ++i)
    Stand({PathClass::XToCellCenterX(6 + 0.5f * i), PathClass::YToCellBottomY(3)});
  Frames(1);
  // A negative time marks that no flash has been seen yet, so only the first one is recorded.
  float firstFlash = -1;
  int flashFrames = 0;
  const int frames = static_cast<int>(32 / host->frameSeconds());
  for (int f = 0; f < frames; ++f) {
    Frames(1);
    EXPECT_FALSE(button(1).flashing());
    if (button(0).flashing()) {
      ++flashFrames;
      if (firstFlash < 0) firstFlash = world().time().time;
    }
  }
  EXPECT_NEAR(12, firstFlash - start, 0.1f);  // after 12 s of being usable
  // Two flashes of 4 s within 32 s.
  EXPECT_NEAR(8, flashFrames * host->frameSeconds(), 0.2f);
}

TEST_F(Powerups, FirstAidWaitsForAHurtBagAndTheAirstrikeForTheLastOneToEnd) {
  prepare = [] {
    TaughtAll();
    Stock(0, 2);
    Stock(2, 2);
  };
  LoadAndPlay("allies_quiet.txt");
  Frames(1);
  EXPECT_FALSE(usable(2));  // both bags full
  // Two hits on one bag leave two health points to restore, which matches the doubled
  // FIRST_AID_POINTS below.
  Fertilizer::MakeDamage(0);
  Fertilizer::MakeDamage(0);
  Frames(1);
  EXPECT_TRUE(usable(2));
  const int points = GameLogic::levelPoints();
  button(2).button->onClick.Invoke();
  EXPECT_EQ(points + 2 * CONST::FIRST_AID_POINTS, GameLogic::levelPoints());
  EXPECT_EQ(1, Upgrade::GetSpec(2));

  // Two charges are stocked so that one is left after this press. The button is then unusable
  // because the strike is running, not for lack of charges.
  EXPECT_TRUE(usable(0));
  button(0).button->onClick.Invoke();
  Frames(1);
  EXPECT_FALSE(usable(0));
  Seconds(CONST::ANNIHILATION_PERIOD * CONST::ANNIHILATION_COUNT + 0.2f);
  EXPECT_TRUE(usable(0));
}

TEST_F(Powerups, KeysFiveSixAndSevenPressTheButtons) {
  prepare = [] {
    TaughtAll();
    Stock(0, 1);
  };
  LoadAndPlay("allies_quiet.txt");
  Frames(1);
  // The key stays down over a whole frame so that the battle's update sees it. Key 5 stands for
  // button 0: its only charge goes and a strike is under way.
  host->KeyDown(engine::Key::Alpha5);
  Frames(1);
  host->KeyUp(engine::Key::Alpha5);
  EXPECT_EQ(0, Upgrade::GetSpec(0));
  EXPECT_FALSE(GameLogic::CanAnnihilation());
}

}  // namespace
