// A script answers the game's own alerts and its text prompt as a player would: it taps their
// buttons by name, types and presses Enter, with the alerts drawn in our UI in a headless run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/script_runner.h"
#include "engine/backend/headless/test_host.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/services/services.h"
#include "services/ad_manager.h"
#include "services/platform_services.h"
#include "services/tq_alerts.h"

namespace {

class ScriptAlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Services::Reset();
    TQAlerts::Reset();
    host.UseMouse(true);  // the mouse, as on the desktop and in scripts
    host.world().CreateObject("Main Camera").AddComponent<engine::Camera>();
    PlatformServices::Install(host.world());
  }
  void TearDown() override {
    host.world().UnloadAll();
    TQAlerts::Reset();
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

}  // namespace
