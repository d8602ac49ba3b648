// A script answers the game's own alerts and its text prompt as a player would: it taps their
// buttons by name, types and presses Enter, with the alerts drawn in our UI in a headless run.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/script_runner.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "screens/menu_query.h"
#include "services/ad_manager.h"
#include "services/kiv_adv.h"
#include "services/platform_services.h"
#include "services/tq_alerts.h"

namespace {

class ScriptAlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Services::Reset();
    SetUpKeepingServices();
  }
  void SetUpKeepingServices() {
    TQAlerts::Reset();
    KIV_ADV::Reset();
    Upgrade::Unload();
    host.UseMouse(true);  // the mouse, as on the desktop and in scripts
    host.world().CreateObject("Main Camera").AddComponent<engine::Camera>();
    PlatformServices::Install(host.world());
  }
  void TearDown() override {
    host.world().UnloadAll();
    TQAlerts::Reset();
    KIV_ADV::Reset();
    Upgrade::Unload();
    engine::Services::Reset();
    engine::Input::Reset();
  }
  // Runs the script for its frames (and a few more for its last press to land).
  void RunScript(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, "alert.txt", error);
    ASSERT_TRUE(script) << error;
    ScriptRunner runner(std::move(*script), out, err);
    for (int frame = 0; frame < 40 && !runner.done(); ++frame) {
      engine::Input::BeginFrame();
      runner.BetweenFrames(host.world());
      host.world().Frame(host.frameSeconds());
    }
    engine::Input::BeginFrame();
    host.world().Frame(host.frameSeconds());
  }

  engine::TestHost host;
  std::ostringstream out, err;
};

TEST_F(ScriptAlertTest, TapsTheButtonsOfAnAlert) {
  struct Case {
    const char* script;
    int index;
  };
  const Case cases[] = {
      {"2 tap AlertPositive\n", 1}, {"2 tap AlertNegative\n", 0}, {"2 key Esc\n", 0}};
  for (const Case& c : cases) {
    std::vector<int> answers;
    ASSERT_EQ(TQAlerts::Show("奖牌不足", "要购买奖牌吗？", {"取消", "购买"},
                             [&answers](int index) { answers.push_back(index); }),
              SHOW_ERROR::OK);
    RunScript(std::string("1 controls\n") + c.script);
    EXPECT_EQ(answers, std::vector<int>{c.index}) << c.script << err.str();
    EXPECT_FALSE(TQAlerts::waiting());
  }
  EXPECT_NE(out.str().find("control: AlertNegative "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("control: AlertPositive "), std::string::npos) << out.str();
}

TEST_F(ScriptAlertTest, TypesIntoThePrompt) {
  std::vector<std::string> inputs;
  ASSERT_EQ(TQAlerts::ShowPrompt("兑换码", "请输入兑换码", "确定",
                                 [&inputs](const std::string& input) { inputs.push_back(input); }),
            SHOW_ERROR::OK);
  RunScript("1 type GIFT 2027\n3 key Enter\n");
  EXPECT_EQ(inputs, std::vector<std::string>{"GIFT 2027"}) << err.str();
}

TEST_F(ScriptAlertTest, TheDesktopTellsThePlayerThatNoVideoIsAvailable) {
  ADManager* bridge = ADManager::_instance.get();
  ASSERT_NE(bridge, nullptr);
  host.RunFrames(1);
  int paid = 0, failed = 0;
  bridge->showVideo([&paid] { ++paid; }, [&failed] { ++failed; });
  host.RunFrames(1);
  EXPECT_TRUE(TQAlerts::waiting());
  RunScript("1 tap AlertPositive\n");
  EXPECT_FALSE(TQAlerts::waiting());
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(failed, 1);
}

// The labelled stand-in videos of the simulated-ads test setting, watched or closed by a
// script: a watched one pays once, a closed or skipped one nothing.
class SimulatedAdsTest : public ScriptAlertTest {
 protected:
  void SetUp() override {
    engine::Services::Reset();
    engine::Services::SetVideo(std::make_unique<engine::DesktopRewardedVideo>(true));
    engine::Services::SetHost(std::make_unique<engine::DesktopHostActivity>(true));
    ScriptAlertTest::SetUpKeepingServices();
  }
};

TEST_F(SimulatedAdsTest, TheHostsVideoPaysOnlyWhenWatched) {
  ADManager* bridge = ADManager::_instance.get();
  ASSERT_NE(bridge, nullptr);
  host.RunFrames(1);
  struct Case {
    const char* button;
    int paid;
    int failed;
  };
  for (const Case& c : {Case{"AlertPositive", 1, 0}, Case{"AlertNegative", 0, 1}}) {
    int paid = 0, failed = 0;
    bridge->showVideo([&paid] { ++paid; }, [&failed] { ++failed; });
    RunScript(std::string("1 tap ") + c.button + "\n");
    // The player is told how it went; the alert is closed by its button.
    EXPECT_TRUE(TQAlerts::waiting()) << c.button;
    RunScript("1 tap AlertPositive\n");
    EXPECT_EQ(paid, c.paid) << c.button;
    EXPECT_EQ(failed, c.failed) << c.button;
  }
}

TEST_F(SimulatedAdsTest, AFreeCoinsVideoPaysOnlyWhenWatched) {
  EXPECT_TRUE(KIV_ADV::IsReady());
  const int coins = Upgrade::GetCoins();
  KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::FreeCoins_shop);
  RunScript("1 tap AlertPositive\n");
  EXPECT_EQ(Upgrade::GetCoins(), coins + KIV_ADV::kRewardCoins);
  KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::FreeCoins_shop);  // even: no video
  KIV_ADV::ShowAdv(KIV_ADV::Adv_Type::FreeCoins_shop);
  RunScript("1 tap AlertNegative\n");
  EXPECT_EQ(Upgrade::GetCoins(), coins + KIV_ADV::kRewardCoins);
}

}  // namespace

namespace {

// The state line reads the menus' names through the query the menu registry installs, and
// says "-" without it.
TEST(ScriptStateLine, NamesTheMenusOnceTheRegistryAnswers) {
  engine::TestHost host;
  Upgrade::Unload();
  const std::string before = ScriptRunner::StateLine(host.world());
  EXPECT_NE(before.find(" menu=- popup=- "), std::string::npos) << before;
  EXPECT_NE(before.find(" level=-"), std::string::npos) << before;
  MenuQuery::Install([] { return std::string("MainMenu"); }, [] { return std::string(); });
  const std::string after = ScriptRunner::StateLine(host.world());
  MenuQuery::Reset();
  Upgrade::Unload();
  EXPECT_NE(after.find(" menu=MainMenu popup=- "), std::string::npos) << after;
}

}  // namespace
