// The scene parts of the host bridge: an element hidden when ads are off, one interstitial
// request at a time from appearing elements, and the daily game-centre visit paid once a day.
#include "services/ad_scene_parts.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/pref_store.h"
#include "services/orra_script.h"
#include "services_fixture.h"

namespace {

class AdScenePartsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    InertEnable::Reset();
    bridge = &ADManager::Install(host.world());
    host.RunFrames(1);
  }
  void TearDown() override {
    InertEnable::Reset();
    ServicesTest::TearDown();
  }
  ADManager* bridge = nullptr;
};

TEST_F(AdScenePartsTest, AnElementIsHiddenWhenAdsAreOff) {
  for (int ggtype : {0, 3}) {
    bridge->ggtype = ggtype;
    engine::Object& element = host.world().CreateObject("Banner");
    element.AddComponent<ADGGType>();
    host.RunFrames(2);
    EXPECT_EQ(element.activeSelf(), ggtype != 0) << ggtype;
  }
}

TEST_F(AdScenePartsTest, AppearingElementsAskForOneInterstitialAtATime) {
  bridge->startAdtime = 2;
  engine::Object& element = host.world().CreateObject("Level");
  element.AddComponent<InertEnable>();  // the first appearance: below startAdtime
  for (int i = 0; i < 3; ++i) {         // three more in quick succession: one request
    element.SetActive(false);
    element.SetActive(true);
  }
  EXPECT_EQ(InertEnable::intime, 4);
  host.RunFrames(70);
  EXPECT_EQ(hostActivity->CountOf("showInsert"), 1);
  EXPECT_TRUE(Logged("Level InertEnable 4"));
}

TEST_F(AdScenePartsTest, TheGameCentreVisitPaysOnceADay) {
  engine::Object& panel = host.world().CreateObject("GameCenter");
  auto& visit = panel.AddComponent<OrraScript>();
  engine::Object& button = host.world().CreateObject("Visit");
  visit.btn1 = &button;
  host.RunFrames(1);
  EXPECT_TRUE(button.activeSelf());
  const int coins = Upgrade::GetCoins(), medals = Upgrade::GetMedals();
  visit.open();
  EXPECT_EQ(hostActivity->CountOf("enterOrraGameCenter"), 1);
  hostActivity->Answer("enterOrraGameCenterSucccess");
  hostActivity->Answer("enterOrraGameCenterSucccess");  // repeated: nothing more
  visit.open();
  hostActivity->Answer("enterOrraGameCenterSucccess");  // the same day: nothing more
  EXPECT_EQ(Upgrade::GetCoins(), coins + OrraScript::kCoins);
  EXPECT_EQ(Upgrade::GetMedals(), medals + OrraScript::kMedals);
  EXPECT_FALSE(button.activeSelf());
  EXPECT_EQ(engine::Prefs().GetInt(OrraScript::kDayKey), OrraScript::Today());
  engine::Prefs().DeleteKey(OrraScript::kDayKey);
}

TEST_F(AdScenePartsTest, TheGameCentreVisitOfTheSameDayOfALaterMonthPaysAgain) {
  engine::Object& panel = host.world().CreateObject("GameCenter");
  auto& visit = panel.AddComponent<OrraScript>();
  host.RunFrames(1);
  const engine::Ticks day = engine::kTicksPerSecond * 86400LL;
  const int coins = Upgrade::GetCoins();
  visit.open();
  hostActivity->Answer("enterOrraGameCenterSucccess");
  // Thirty-one days later the day of the month may be the same; the date is not.
  host.clock().Advance(31 * day);
  const int later = OrraScript::Today();
  EXPECT_NE(engine::Prefs().GetInt(OrraScript::kDayKey), later);
  EXPECT_GT(later, 20000000);
  visit.open();
  hostActivity->Answer("enterOrraGameCenterSucccess");
  EXPECT_EQ(Upgrade::GetCoins(), coins + 2 * OrraScript::kCoins);
  EXPECT_EQ(20240131,
            OrraScript::DateOf(engine::kUnixEpochTicks + 1706659200LL * engine::kTicksPerSecond));
  engine::Prefs().DeleteKey(OrraScript::kDayKey);
}

}  // namespace
