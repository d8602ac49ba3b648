// The rewarded-video dispatcher: which requests show a video, and that a reward is paid once,
// for its own request, only for a video watched to the end; a video that cannot be shown, a
// late or a repeated result pays nothing.
#include "services/kiv_adv.h"

#include <string>
#include <utility>
#include <vector>

#include "content/localized_ui_text.h"
#include "content/text_id.h"
#include "services_fixture.h"

namespace {

using Kind = KIV_ADV::Adv_Type;
using engine::VideoResult;

// Requests enter through the static KIV_ADV::ShowAdv, the fixture's `video` records those that
// really start, and the test then answers a chosen recording as finished, skipped or failed.
// Payment is read as the change in Upgrade's coins. A table covers when videos show and pay; the
// later tests cover a service that cannot show one, the reward dialog and the helpers.
class KivAdvTest : public ServicesTest {};

TEST_F(KivAdvTest, PaysOnceForItsOwnWatchedVideo) {
  struct Answer {
    // Counted within the case, among videos shown and not among requests: a free-coins request
    // that shows nothing takes no index.
    int video;  // index of the shown video
    VideoResult result;
  };
  struct Case {
    const char* what;
    std::vector<Kind> requests;
    std::vector<Answer> answers;
    int shown;
    int coins;
  };
  const Case cases[] = {
      {"a watched free-coins video", {Kind::FreeCoins_shop}, {{0, VideoResult::Finished}}, 1, 100},
      {"every second free-coins request shows nothing",
       {Kind::FreeCoins_shop, Kind::FreeCoins_Game},
       {{0, VideoResult::Finished}},
       1,
       100},
      {"the third one shows a video again",
       {Kind::FreeCoins_Game, Kind::FreeCoins_shop, Kind::FreeCoins_shop},
       {{0, VideoResult::Finished}, {1, VideoResult::Finished}},
       2,
       200},
      {"a failed level's video pays nothing",
       {Kind::Faillevel},
       {{0, VideoResult::Finished}},
       1,
       0},
      {"the value 8 is a video without reward",
       {static_cast<Kind>(8)},
       {{0, VideoResult::Finished}},
       1,
       0},
      {"skipped", {Kind::FreeCoins_shop}, {{0, VideoResult::Skipped}}, 1, 0},
      {"failed", {Kind::FreeCoins_shop}, {{0, VideoResult::Failed}}, 1, 0},
      {"a repeated success pays once",
       {Kind::FreeCoins_shop},
       {{0, VideoResult::Finished}, {0, VideoResult::Finished}},
       1,
       100},
      {"a success after the failure is late",
       {Kind::FreeCoins_shop},
       {{0, VideoResult::Failed}, {0, VideoResult::Finished}},
       1,
       0},
      {"a success after a skip is late",
       {Kind::FreeCoins_shop},
       {{0, VideoResult::Skipped}, {0, VideoResult::Finished}},
       1,
       0},
      {"a later request without reward does not take the earlier one's",
       {Kind::FreeCoins_shop, Kind::Faillevel},
       {{1, VideoResult::Finished}, {0, VideoResult::Finished}},
       2,
       100},
      {"kinds that show nothing",
       {Kind::None, Kind::Start, Kind::Restartlevel, Kind::First_Start, Kind::Restore},
       {},
       0,
       0},
  };
  for (const Case& c : cases) {
    // The turn of the free-coins requests is static and shared by both free-coins kinds, so
    // without this a case would start on the turn the previous one left.
    KIV_ADV::Reset();
    Upgrade::Unload();
    const int before = Upgrade::GetCoins();
    const int shownBefore = video->shownCount();
    // Every request is made before the first answer, so two videos can be open together and each
    // answer has to find its own reward.
    for (Kind kind : c.requests) KIV_ADV::ShowAdv(kind);
    // The recorder keeps counting across cases, hence the offset. The first two cases show one
    // video each, so in the third shownBefore is 2 and its answers 0 and 1 go to recordings 2 and
    // 3.
    for (const Answer& a : c.answers) video->Answer(a.result, shownBefore + a.video);
    EXPECT_EQ(video->shownCount() - shownBefore, c.shown) << c.what;
    EXPECT_EQ(Upgrade::GetCoins() - before, c.coins) << c.what;
  }
  EXPECT_TRUE(Logged("Show adv FreeCoins_shop"));
  // A value with no enumerator is logged as its number.
  EXPECT_TRUE(Logged("Show adv 8"));
  EXPECT_TRUE(Logged("Video completed. User rewarded  credits."));
  EXPECT_TRUE(Logged("Video was skipped."));
  EXPECT_TRUE(Logged("Video failed to show."));
  EXPECT_EQ(video->placement(0), "qpVideo");
}

TEST_F(KivAdvTest, AVideoThatCannotBeShownPaysNothing) {
  video->ready = false;
  EXPECT_FALSE(KIV_ADV::IsReady());
  const int before = Upgrade::GetCoins();
  KIV_ADV::ShowAdv(Kind::FreeCoins_shop);
  EXPECT_EQ(video->shownCount(), 0);
  EXPECT_EQ(Upgrade::GetCoins(), before);
  // The desktop has no video service at all.
  engine::Services::SetVideo(std::make_unique<engine::DesktopRewardedVideo>());
  EXPECT_FALSE(KIV_ADV::IsReady());
  // Two requests in a row, because every second free-coins request shows nothing anyway: one of
  // the pair falls on a turn that would show a video.
  KIV_ADV::ShowAdv(Kind::FreeCoins_Game);
  KIV_ADV::ShowAdv(Kind::FreeCoins_Game);
  EXPECT_EQ(Upgrade::GetCoins(), before);
}

TEST_F(KivAdvTest, AnnouncesTheRewardInTheCallersDialog) {
  std::vector<std::pair<std::string, std::string>> shown;
  // The callback is static but refers to the local `shown`, so it must not stay set after this
  // test.
  KIV_ADV::_waitmenu = [&shown](const std::string& caption, const std::string& text) {
    shown.emplace_back(caption, text);
  };
  KIV_ADV::ShowAdv(Kind::FreeCoins_shop);
  video->Answer(VideoResult::Finished);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, LocalizedUIText::TextFor(TEXT_ID::SUCCESS_HEADER).value_or("?"));
  EXPECT_EQ(shown[0].second, LocalizedUIText::TextFor(TEXT_ID::GOT_COINS).value_or("?"));
  // The announced amount has to match the 100 coins that the table above expects.
  EXPECT_NE(shown[0].second.find("100"), std::string::npos);
  EXPECT_TRUE(Logged("End Video"));

  KIV_ADV::_waitmenu = nullptr;
  // Called directly, without a video, to reach the branch that has no dialog to announce in.
  KIV_ADV::GetRewardCoins();
  EXPECT_TRUE(Logged("No wait menu"));
}

TEST_F(KivAdvTest, DeviceIdAndDigest) {
  EXPECT_EQ(KIV_ADV::getDeviceID(), "");
  EXPECT_EQ(KIV_ADV::getMd5Hash(""), "");
  // The digest is lower-case hex with two digits per byte: the second byte stays "01", so dropping
  // leading zeros would fail here.
  EXPECT_EQ(KIV_ADV::getMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
