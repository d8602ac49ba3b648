// The end of a lost battle: the continue offer on a first defeat, its countdown and its two
// answers, and the defeats that end at once.
#include <gtest/gtest.h>

#include "../enemies/enemy_battle.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "economy/upgrade.h"
#include "engine/audio/audio_source.h"
#include "forces/fertilizer.h"
#include "screens/additional_life_menu.h"
#include "screens/game_menu.h"
#include "services/tq_alerts.h"

using enemy_test::EnemyBattle;

namespace {

// Puts a quiet level into play with two bags and gives the tests short ways to lose it and to see
// whether the offer is up. Each test starts its own battle, so none relies on the state of
// another.
class Offer : public EnemyBattle {
 protected:
  void Start(const std::string& file = "enemies_quiet.txt", int levelId = 0) {
    Load(file, levelId);
    QuietSpawner();
    Play();
    MakeBags();
    host.RunFrames(1);
  }
  AdditionalLifeMenu& offer() { return *AdditionalLifeMenu::_this; }
  // Compares addresses, so another popup being active does not count as the offer being open.
  bool offerOpen() { return BaseMenu::activePopupMenu() == &offer(); }
  // A bag takes three hits, so six hits bring both to zero. No GameOver call is needed here: the
  // damage itself raises the defeat, which the first test sees as one "GameOver False" line in the
  // log.
  static void EmptyBags() {
    for (int bag = 0; bag < 2; ++bag)
      for (int i = 0; i < 3; ++i) Fertilizer::MakeDamage(bag);
  }
  // Follows the battle's own audio source to its clip without checks, so a level must be loaded
  // before this is called.
  std::string music() {
    return GameLogic::_this->object().GetComponent<engine::AudioSource>()->clip->name;
  }
};

}  // namespace

TEST_F(Offer, AFirstDefeatOpensTheOfferAndNothingElseHappens) {
  Start();
  engine::Object& popupObject = world().CreateObject("Popup");
  auto& popup = popupObject.AddComponent<GameMenu>();
  popup.popup = true;
  popup.Open();
  const int lives = Upgrade::GetLifes();

  EmptyBags();
  EXPECT_FALSE(popupObject.activeSelf());  // open popups are closed first
  EXPECT_TRUE(offerOpen());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_TRUE(GameLogic::_this->_showAdditionalLife);
  // The life is not taken while the offer is open; the second defeat below takes it.
  EXPECT_EQ(lives, Upgrade::GetLifes());
  EXPECT_EQ("music_battle", music());
  // The call is logged even when it only opens the offer, while "You lose!" appears only once the
  // battle has really ended.
  EXPECT_EQ(1, host.log().Count("GameOver False"));
  EXPECT_EQ(0, host.log().Count("You lose!"));

  // A second defeat while the offer is open ends the battle.
  GameLogic::GameOver(false);
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_FALSE(offerOpen());
  EXPECT_EQ(lives - 1, Upgrade::GetLifes());
  EXPECT_EQ("music_lose", music());
  EXPECT_EQ(1, host.log().Count("You lose!"));
}

TEST_F(Offer, AWinIsIgnoredWhileTheOfferIsOpen) {
  Start();
  EmptyBags();
  GameLogic::GameOver(true);
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_TRUE(offerOpen());
}

TEST_F(Offer, LeftAloneItEndsTheLevelAsLostAfterThreeSeconds) {
  Start();
  EmptyBags();
  // At 60 frames a second, 90 frames are 1.5 of the 3 seconds, so the fill stands at 0.5.
  host.RunFrames(90);
  EXPECT_NEAR(0.5f, offer().timerFill, 0.02f);
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  // This makes 179 frames, one short of the 180 that fill three seconds. The two frames after it
  // pass the limit with one to spare for rounding in the summed time.
  host.RunFrames(89);
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  host.RunFrames(2);
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_GE(offer().timerFill, 1);
  EXPECT_FALSE(offer().object().activeSelf());
}

TEST_F(Offer, TheBackKeyCannotDismissIt) {
  Start();
  EmptyBags();
  offer().ClickBackButton();
  EXPECT_TRUE(offerOpen());
}

TEST_F(Offer, DecliningEndsTheLevelAsLost) {
  Start();
  EmptyBags();
  offer().Lose();
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_TRUE(GameLogic::isLose());
}

TEST_F(Offer, AContinueSpendsAMedalHealsTheBagsAndALaterDefeatOffersAgain) {
  Start();
  const int medals = Upgrade::GetMedals();
  // Without a medal Continue would go to the purchase alert instead of healing.
  ASSERT_GE(medals, 1);
  EmptyBags();
  // Read after the bags are empty, so the later difference holds nothing but the first aid's
  // points.
  const int points = GameLogic::levelPoints();
  offer().Continue();
  EXPECT_EQ(medals - 1, Upgrade::GetMedals());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_FALSE(GameLogic::_this->_showAdditionalLife);
  EXPECT_EQ(GameLogic::_this->gameMenu.get(), BaseMenu::activeMenu());
  // First aid on two empty bags: one point each, 1000 points per point.
  EXPECT_EQ(2, Fertilizer::GetCount());
  EXPECT_EQ(points + 2000, GameLogic::levelPoints());
  // The bag count is right at once, but each bag's own _health is checked only after these 70
  // frames, a little over a second.
  host.RunFrames(70);
  EXPECT_EQ(1, Fertilizer::At(0)->_health);
  EXPECT_EQ(1, Fertilizer::At(1)->_health);

  // One hit per bag is enough now, since the first aid left a single point in each. The cleared
  // _showAdditionalLife lets this defeat open the offer again.
  Fertilizer::MakeDamage(0);
  Fertilizer::MakeDamage(1);
  EXPECT_TRUE(offerOpen());
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
}

TEST_F(Offer, WithoutAMedalTheAlertPausesAndCancelEndsTheLevelAsLost) {
  Start();
  Upgrade::SpendMedals(Upgrade::GetMedals());
  EmptyBags();
  offer().Continue();
  EXPECT_EQ(GAME_PHASE::PAUSE, GameLogic::phase());
  EXPECT_TRUE(TQAlerts::waiting());
  // Index 0 is the alert's cancel answer; index 1, used in the next test, buys the pack.
  TQAlerts::ClickedButtonAtIndex(0, "");
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_EQ(0, Fertilizer::GetCount());
}

TEST_F(Offer, BuyingTheMedalPackFromTheAlertContinues) {
  Start();
  Upgrade::SpendMedals(Upgrade::GetMedals());
  EmptyBags();
  offer().Continue();
  TQAlerts::ClickedButtonAtIndex(1, "");
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_FALSE(GameLogic::_this->_showAdditionalLife);
  // The wallet was empty, the pack adds MEDAL_PRICE[0] medals, and the continue spends one of them
  // in the same step.
  EXPECT_EQ(CONST::MEDAL_PRICE[0] - 1, Upgrade::GetMedals());
  EXPECT_GT(Fertilizer::GetCount(), 0);
}

// Fault mended: with another alert still waiting, none came up and the battle stayed paused
// for ever with nothing to press; now the level ends as lost.
TEST_F(Offer, WhenTheAlertCannotShowTheLevelEndsAsLostInsteadOfStayingPaused) {
  Start();
  Upgrade::SpendMedals(Upgrade::GetMedals());
  // Occupies the alert with a question nobody answers, so the medal alert cannot be shown.
  ASSERT_EQ(SHOW_ERROR::OK, TQAlerts::Show("other", "waits", {"no", "yes"}, [](int) {}));
  EmptyBags();
  offer().Continue();
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_TRUE(GameLogic::isLose());
  // The other alert is still waiting, and its state is static; clearing it keeps it out of later
  // tests.
  TQAlerts::Reset();
}

// Fault mended: the pause button stayed live during the countdown.
TEST_F(Offer, ThePauseStaysShutWhileTheOfferIsOpen) {
  Start();
  EmptyBags();
  ASSERT_TRUE(offerOpen());
  GameLogic::_this->gameMenu->Pause();
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  EXPECT_TRUE(offerOpen());
}

struct AtOnceCase {
  const char* name;
  const char* file;
  int levelId;
  bool force;
};

class DefeatAtOnce : public Offer, public testing::WithParamInterface<AtOnceCase> {};

// GameOver(false) stands for an ordinary defeat and ForceLose for one that skips the offer on a
// level that would otherwise make it. In all the cases a single call must end the battle.
TEST_P(DefeatAtOnce, EndsWithoutAnOffer) {
  Start(GetParam().file, GetParam().levelId);
  if (GetParam().force)
    GameLogic::ForceLose();
  else
    GameLogic::GameOver(false);
  EXPECT_EQ(GAME_PHASE::END_LEVEL, GameLogic::phase());
  EXPECT_TRUE(GameLogic::isLose());
  EXPECT_FALSE(offerOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DefeatAtOnce,
    testing::Values(AtOnceCase{"walking_boss", "enemies_loop_dyson.txt", 0, false},
                    AtOnceCase{"intro", "enemies_quiet.txt", -31, false},
                    AtOnceCase{"forced", "enemies_quiet.txt", 0, true}),
    [](const testing::TestParamInfo<AtOnceCase>& info) { return std::string(info.param.name); });
