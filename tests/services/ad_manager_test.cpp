// The host bridge: a rewarded video's actions run once, on the first final answer; a video
// that cannot be shown pays nothing and the desktop tells the player so; banners and
// interstitials keep their pace in unscaled time; delayed actions by handle; the exit.
#include "services/ad_manager.h"

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "services/platform_services.h"
#include "services_fixture.h"

namespace {

class ADManagerTest : public ServicesTest {
 protected:
  // The bridge after its first frame.
  ADManager& Bridge() {
    ADManager& bridge = ADManager::Install(host.world());
    host.RunFrames(1);
    return bridge;
  }
  // A video request that counts its outcomes.
  void AskForVideo(ADManager& bridge) {
    bridge.showVideo([this] { ++successes; }, [this] { ++failures; });
  }
  int successes = 0;
  int failures = 0;
};

TEST_F(ADManagerTest, AVideosActionsRunOnceOnTheFirstFinalAnswer) {
  struct Case {
    std::vector<std::string> answers;
    int successes;
    int failures;
  };
  const Case cases[] = {
      {{"onVideoComplete"}, 1, 0},
      {{"onVideoComplete", "onVideoComplete"}, 1, 0},
      {{"onVideoShow", "onVideoComplete"}, 1, 0},
      {{"onVideoClose", "onVideoComplete"}, 0, 1},
      {{"onVideoFailed", "onVideoComplete"}, 0, 1},
      {{"onVideoComplete", "onVideoFailed"}, 1, 0},
      {{"onVideoFailed", "onVideoClose"}, 0, 1},
  };
  ADManager& bridge = Bridge();
  for (const Case& c : cases) {
    successes = failures = 0;
    const int shown = hostActivity->CountOf("showVideo");
    AskForVideo(bridge);
    EXPECT_EQ(hostActivity->CountOf("showVideo"), shown + 1);
    for (const std::string& answer : c.answers) hostActivity->Answer(answer);
    EXPECT_EQ(successes, c.successes) << c.answers[0] << " " << c.answers.back();
    EXPECT_EQ(failures, c.failures) << c.answers[0] << " " << c.answers.back();
    EXPECT_FALSE(bridge.videoPending());
  }
  // The host's toasts tell the player, in the region's language.
  bool toldReward = false;
  for (const auto& call : hostActivity->calls())
    toldReward |= call.method == "androidToast" &&
                  call.args == std::vector<std::string>{"Reward for success"};
  EXPECT_TRUE(toldReward);
}

TEST_F(ADManagerTest, AVideoThatCannotBeShownPaysNothing) {
  ADManager& bridge = Bridge();
  EXPECT_EQ(bridge.ggtype, 3);  // outside China
  bridge.ggtype = 0;            // ads off
  AskForVideo(bridge);
  EXPECT_EQ(hostActivity->CountOf("showVideo"), 0);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  hostActivity->Answer("onVideoComplete");  // nothing waits
  EXPECT_EQ(successes, 0);
}

TEST_F(ADManagerTest, TheDesktopSaysNoVideoIsAvailableInAnAlert) {
  engine::Services::SetHost(std::make_unique<engine::DesktopHostActivity>());
  ADManager& bridge = Bridge();
  AskForVideo(bridge);
  host.RunFrames(1);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  ASSERT_EQ(alerts->alerts().size(), 1u);
  EXPECT_EQ(alerts->alerts()[0].message, "暂时无广告");
  EXPECT_EQ(alerts->alerts()[0].negative, "");
  EXPECT_FALSE(alerts->alerts()[0].positive.empty());
  alerts->Click(alerts->alerts()[0].positive);
  EXPECT_FALSE(TQAlerts::waiting());
}

TEST_F(ADManagerTest, BannersAndInterstitialsKeepTheirPaceWhilePaused) {
  ADManager& bridge = Bridge();
  EXPECT_EQ(hostActivity->CountOf("showBanner"), 1);  // on the first frame
  host.world().time().timeScale = 0;                  // a paused battle
  host.RunFrames(60 * 60 + 10);
  EXPECT_EQ(hostActivity->CountOf("showBanner"), 4);
  EXPECT_EQ(hostActivity->CountOf("showInsert"), 1);
  // At most one interstitial a second from all sources.
  bridge.showInsert();
  EXPECT_EQ(hostActivity->CountOf("showInsert"), 1);
  host.RunFrames(61);
  bridge.showInsert();
  EXPECT_EQ(hostActivity->CountOf("showInsert"), 2);
  host.world().time().timeScale = 1;
}

TEST_F(ADManagerTest, ASecondBridgeRemovesItself) {
  ADManager& first = Bridge();
  engine::Object& later = host.world().CreateObject("ADManager");
  later.AddComponent<ADManager>();
  host.RunFrames(1);
  EXPECT_EQ(host.world().FindAll<ADManager>().size(), 1u);
  EXPECT_EQ(ADManager::_instance.get(), &first);
  EXPECT_EQ(&PlatformServices::Install(host.world()), &first);
}

TEST_F(ADManagerTest, DelayedActionsRunInTurnByHandle) {
  ADManager& bridge = Bridge();
  std::vector<std::string> ran;
  ADManager::TimeOut added = 0;
  bridge.setTimeOut(
      [&] {
        ran.push_back("one");
        // Added while the list runs: it waits for its own time.
        added = bridge.setTimeOut([&] { ran.push_back("added"); }, 0);
      },
      1);
  bridge.setTimeOut([&] { ran.push_back("two"); }, 2);
  const ADManager::TimeOut cancelled = bridge.setTimeOut([&] { ran.push_back("never"); }, 1.5f);
  EXPECT_TRUE(bridge.IsPending(cancelled));
  bridge.CancelTimeOut(cancelled);
  EXPECT_FALSE(bridge.IsPending(cancelled));
  host.RunFrames(65);
  EXPECT_EQ(ran, (std::vector<std::string>{"one", "added"}));
  EXPECT_FALSE(bridge.IsPending(added));
  host.RunFrames(60);
  EXPECT_EQ(ran, (std::vector<std::string>{"one", "added", "two"}));
}

TEST_F(ADManagerTest, TheExitGoesToTheHostOrToTheInstalledHandler) {
  ADManager& bridge = Bridge();
  bool hostExit = false;
  bridge.reigstExitCb([&] { hostExit = true; });
  bridge.exitGame();
  EXPECT_EQ(hostActivity->CountOf("showInsert"), 1);
  EXPECT_EQ(hostActivity->CountOf("exitGame"), 1);
  hostActivity->Answer("onHostExit");
  EXPECT_TRUE(hostExit);

  hostActivity->exitFlow = false;  // the desktop: the game's own exit
  int dialogs = 0;
  ADManager::SetExitHandler([&] { ++dialogs; });
  bridge.exitGame();
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(host.world().quitting());
  ADManager::SetExitHandler(nullptr);
  bridge.exitGame();
  EXPECT_TRUE(host.world().quitting());
}

}  // namespace
