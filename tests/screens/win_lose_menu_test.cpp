// The end screen's count-up on the first level's thresholds (18160, 20240, 22240): the star
// value and the count-up's length from the points, the partial-star margin, the stars whole
// at rest, the double-coins hold, the high-score stamp, and the back key finishing the
// count-up as next does.
#include "screens/win_lose_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/game_logic.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu_test_support.h"
#include "services/review_kelto.h"

namespace {

const std::array<int, 3> kFirst{18160, 20240, 22240};

class EndScreen : public menu_test::MenuTest {
 protected:
  EndScreen() : menu(WinLoseMenu::Build(canvas())) {
    GameLogic::_levelLocationNumber = 0;
    // The review prompt stays out of these tests.
    Review_Kelto::SetStep(0);
  }
  ~EndScreen() override { WinLoseMenu::_this.reset(); }

  // Fills and shows the screen, then runs `seconds` of frames.
  void ShowWith(int points, int coins, bool best, float seconds = 0) {
    menu.Setup(points, coins, best);
    menu.Open();
    Run(seconds);
  }
  void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  float Fill(int k) const { return menu.stars[static_cast<size_t>(k)]->fillAmount; }
  bool BestVisible() const { return menu.newHighScore->object().Find("Words")->activeSelf(); }

  WinLoseMenu& menu;
};

TEST(EndScreenRules, StarsFromThePointsAndTheCountUpsLength) {
  struct Case {
    int points;
    float stars;
    float seconds;  // 0.6 s per star of the result
  };
  const Case cases[] = {{9080, 0.5f, 0.3f},
                        {19200, 1.5f, 0.9f},
                        {22240, 3.25f, 1.95f},
                        {30000, 3.25f, 1.95f},
                        {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(c.stars, WinLoseMenu::StarValue(c.points, kFirst), 1e-4f) << c.points;
    EXPECT_NEAR(c.seconds, 0.6f * WinLoseMenu::StarValue(c.points, kFirst), 1e-4f) << c.points;
    // At the end of the count-up the points shown are exactly the points.
    if (c.points > 0) {
      EXPECT_EQ(c.points,
                WinLoseMenu::PointsAt(WinLoseMenu::StarValue(c.points, kFirst), c.points, kFirst));
    }
  }
}

TEST(EndScreenRules, APartialStarShowsBetweenAFifthAndFiveSixths) {
  struct Case {
    int points;
    float third;  // the third star at the end of the count-up
  };
  const Case cases[] = {{21000, 0.38f}, {22200, 0.85f}, {20300, 0.15f}, {20240, 0}};
  for (const Case& c : cases) {
    const float s = WinLoseMenu::StarValue(c.points, kFirst);
    EXPECT_NEAR(c.third, WinLoseMenu::StarFill(2, static_cast<float>(c.points), s, kFirst), 1e-3f)
        << c.points;
    EXPECT_EQ(1, WinLoseMenu::StarFill(0, static_cast<float>(c.points), s, kFirst));
  }
}

TEST_F(EndScreen, TheCountUpEndsOnTheExactPointsAndFillsTheStarsWithTheirBursts) {
  ShowWith(21000, 100, false);
  EXPECT_EQ(WinLoseMenu::WIN_LOSE_PHASE::COINS_START, menu._phase);
  EXPECT_EQ("0", menu.pointsCount->text);
  Run(0.6f);
  EXPECT_TRUE(menu.starFXs[0]->activeSelf() || Fill(0) >= 1);
  Run(1.0f);  // the count-up lasts 0.6 x 2.38 s
  EXPECT_EQ(WinLoseMenu::WIN_LOSE_PHASE::END, menu._phase);
  EXPECT_EQ("21000", menu.pointsCount->text);
  EXPECT_EQ("100", menu.coinsCount->text);
  EXPECT_EQ(1, Fill(0));
  EXPECT_EQ(1, Fill(1));
  EXPECT_NEAR(0.38f, Fill(2), 1e-3f);
  EXPECT_FALSE(BestVisible());
  EXPECT_TRUE(menu.winOrLose[0]->activeSelf());
  EXPECT_FALSE(menu.winOrLose[1]->activeSelf());
  EXPECT_EQ("任务1", menu.caption->text);

  // Back at rest (as after the shop) the stars are whole.
  menu.object().SetActive(false);
  menu.object().SetActive(true);
  EXPECT_EQ(1, Fill(1));
  EXPECT_EQ(0, Fill(2));
}

TEST_F(EndScreen, DoubleCoinsCountHalfHoldWhileTheyDoubleThenCountTheRest) {
  Upgrade::setDoubleCoins(true);
  ShowWith(22240, 100, false);
  Run(1.9f);  // the clock nearly reaches 1: half the coins are counted
  EXPECT_GE(std::stoi(menu.coinsCount->text), 45);
  EXPECT_LE(std::stoi(menu.coinsCount->text), 50);
  Run(0.15f);
  EXPECT_TRUE(menu.doubleCoinsAnim->activeSelf());
  const std::string held = menu.coinsCount->text;
  Run(0.8f);
  EXPECT_EQ(held, menu.coinsCount->text);  // held while the doubling plays
  Run(0.7f);
  EXPECT_GT(std::stoi(menu.coinsCount->text), 50);
  Run(0.5f);
  EXPECT_EQ("100", menu.coinsCount->text);
  EXPECT_EQ(WinLoseMenu::WIN_LOSE_PHASE::END, menu._phase);
  Upgrade::setDoubleCoins(false);
}

TEST_F(EndScreen, WithoutDoubleCoinsTheCoinsArriveWithTheClock) {
  Upgrade::setDoubleCoins(false);
  ShowWith(22240, 100, false, 1.95f + 0.05f);
  EXPECT_EQ("100", menu.coinsCount->text);
  EXPECT_FALSE(menu.doubleCoinsAnim->activeSelf());
}

TEST_F(EndScreen, ANewBestIsStampedAndItsLabelShowsAThirdOfASecondLater) {
  ShowWith(9080, 10, true, 0.3f + 0.05f);
  EXPECT_EQ(WinLoseMenu::WIN_LOSE_PHASE::STAMP_START, menu._phase);
  EXPECT_TRUE(menu.stampAnim->activeSelf());
  EXPECT_FALSE(BestVisible());
  Run(0.35f);
  EXPECT_EQ(WinLoseMenu::WIN_LOSE_PHASE::END, menu._phase);
  EXPECT_TRUE(BestVisible());
}

TEST_F(EndScreen, ALossShowsTheLosePanelAtRest) {
  ShowWith(0, 0, false, 0.1f);
  EXPECT_EQ(WinLoseMenu::WIN_LOSE_PHASE::END, menu._phase);
  EXPECT_FALSE(menu.winOrLose[0]->activeSelf());
  EXPECT_TRUE(menu.winOrLose[1]->activeSelf());
  EXPECT_EQ(std::to_string(Upgrade::GetLifes()), menu.livesCount->text);
}

TEST_F(EndScreen, TheBackKeyDuringTheCountUpFinishesItAsNextDoes) {
  ShowWith(22240, 100, false, 0.2f);
  ASSERT_EQ(WinLoseMenu::WIN_LOSE_PHASE::COINS_START, menu._phase);
  host.TapKey(engine::Key::Back);
  host.RunFrames(1);
  EXPECT_EQ(WinLoseMenu::WIN_LOSE_PHASE::END, menu._phase);
  EXPECT_EQ("22240", menu.pointsCount->text);
  EXPECT_EQ("100", menu.coinsCount->text);
  EXPECT_EQ(1, Fill(2));
}

}  // namespace
