// The review prompt after its levels (4, 10, 20, ... of the store settings): when it is due,
// how the saved step moves, that rating opens the store link once and never asks again, and
// that a prompt which cannot show is skipped.
#include "services/review_kelto.h"

#include <gtest/gtest.h>

#include "engine/device/url_opener.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"
#include "services/tq_alerts.h"
#include "services_fixture.h"

namespace {

// Plays levels through Review_Kelto::Leave and judges the prompt by its effects: whether TQAlerts
// holds a waiting question, which step is saved and which links reach the opener. Level ids count
// from 0, so id 3 is level 4. The fixture deletes the saved step around each test, so that each
// starts as a fresh install, and its fake opener records links instead of opening them. The last
// test stands apart and checks only which addresses the opener accepts.
class Review : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    engine::Prefs().DeleteKey(Review_Kelto::_KEY_REVIEW);
    engine::UrlOpener::Install([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    TQAlerts::Reset();
    // The installed opener captures this fixture, so it must go before the fixture does.
    engine::UrlOpener::Reset();
    engine::Prefs().DeleteKey(Review_Kelto::_KEY_REVIEW);
    ServicesTest::TearDown();
  }
  std::vector<std::string> opened;
};

TEST_F(Review, TheStepMovesToEachListedLevelPlayed) {
  ASSERT_FALSE(Kelto_Platform::review_link().empty());
  struct Case {
    int levelId;
    bool due;
    int stepAfter;  // after Leave
  };
  // Fresh install; LATER each time; a level not listed; one played out of order.
  const Case cases[] = {{0, false, 1}, {3, true, 2},  {5, false, 2},   {9, true, 3},
                        {3, false, 3}, {44, true, 5}, {119, true, 10}, {119, false, 10}};
  // The step points at the next listed level. Id 9 is level 10, the second entry, so the step goes
  // from 2 to 3; id 3 then lies behind it and is not due again. The LATER answer frees the alert
  // for the next round.
  for (const Case& c : cases) {
    const bool shown = TQAlerts::waiting();
    ASSERT_FALSE(shown);
    Review_Kelto::Leave(c.levelId);
    EXPECT_EQ(c.due, TQAlerts::waiting()) << c.levelId;
    EXPECT_EQ(c.stepAfter, Review_Kelto::step()) << c.levelId;
    if (TQAlerts::waiting()) TQAlerts::ClickedButtonAtIndex(0, "");  // LATER
  }
  EXPECT_TRUE(opened.empty());
}

// MustShow only answers the question and leaves the step alone; Leave moves it.
TEST_F(Review, AskingTwiceBeforeLeaveGivesOnePrompt) {
  EXPECT_TRUE(Review_Kelto::MustShow(3));
  EXPECT_TRUE(Review_Kelto::MustShow(3));
  Review_Kelto::Leave(3);
  EXPECT_TRUE(TQAlerts::waiting());
  EXPECT_EQ(2, Review_Kelto::step());
}

TEST_F(Review, AFirstListedLevelOfTwentyPassesTheEarlierEntries) {
  // Level 20 is the third entry, so the step lands on 4 and levels 4 and 10 no longer count.
  Review_Kelto::Leave(19);
  EXPECT_TRUE(TQAlerts::waiting());
  EXPECT_EQ(4, Review_Kelto::step());
}

TEST_F(Review, RateOpensTheStoreLinkFromTheSettingsAndNeverAsksAgain) {
  Review_Kelto::Leave(3);
  TQAlerts::ClickedButtonAtIndex(1, "");
  ASSERT_EQ(1u, opened.size());
  EXPECT_EQ(Kelto_Platform::review_link(), opened[0]);
  // Step 0 marks a player who has rated: level 10 would otherwise be due next.
  EXPECT_EQ(0, Review_Kelto::step());
  Review_Kelto::Leave(9);
  EXPECT_FALSE(TQAlerts::waiting());
}

TEST_F(Review, APromptThatCannotShowIsSkipped) {
  // This question holds the single waiting place, so the review prompt is refused, yet the step
  // still moves on to 2.
  ASSERT_EQ(SHOW_ERROR::OK, TQAlerts::Show("other", "waits", {"no", "yes"}, [](int) {}));
  Review_Kelto::Leave(3);
  EXPECT_EQ(2, Review_Kelto::step());
  TQAlerts::Reset();
  Review_Kelto::Leave(9);
  EXPECT_TRUE(TQAlerts::waiting());
}

TEST(UrlOpenerTest, OnlyWebLinksAreOpened) {
  struct Case {
    const char* url;
    bool safe;
  };
  const Case cases[] = {{"https://marrowfall.example/store", true},
                        {"http://marrowfall.example/", true},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"https://a b", false},
                        {"https://x\n", false},
                        {"", false}};
  for (const Case& c : cases) EXPECT_EQ(c.safe, engine::UrlOpener::IsSafe(c.url)) << c.url;
}

}  // namespace
