// The alerts drawn in our own UI: two buttons by name (a button without a text is left out),
// one answer per alert (the clicked text, or a dismissal for the back key or a new alert),
// and the text prompt that takes typed text with backspace and answers on Enter.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/alert_dialog.h"
#include "engine/services/canvas_alert_service.h"
#include "engine/ui/button.h"

using namespace engine;

namespace {

class CanvasAlerts : public testing::Test {
 protected:
  Button* ButtonNamed(const std::string& name) {
    Object* o = host.world().FindObject(name);
    return o ? o->GetComponent<Button>() : nullptr;
  }
  AlertService::AlertAnswer Record() {
    return [this](std::optional<std::string> clicked) { answers.push_back(clicked); };
  }

  TestHost host;
  CanvasAlertService alerts;
  std::vector<std::optional<std::string>> answers;
};

TEST_F(CanvasAlerts, AClickAnswersOnceWithTheButtonsText) {
  alerts.ShowAlert({"Medals", "Too few medals", "Cancel", "Buy"}, Record());
  host.RunFrames(1);
  ASSERT_TRUE(alerts.showing());
  Button* buy = ButtonNamed("AlertPositive");
  ASSERT_NE(buy, nullptr);
  ASSERT_NE(ButtonNamed("AlertNegative"), nullptr);
  buy->Press();
  buy->Press();  // the dialog is gone: a second press answers nothing
  host.RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"Buy"}));
  EXPECT_FALSE(alerts.showing());
  EXPECT_EQ(host.world().FindObject("NativeAlert"), nullptr);
}

TEST_F(CanvasAlerts, TheBackKeyDismisses) {
  alerts.ShowAlert({"", "A code", "", "OK"}, Record());
  host.RunFrames(1);
  // The empty negative button is left out.
  EXPECT_EQ(ButtonNamed("AlertNegative"), nullptr);
  EXPECT_NE(ButtonNamed("AlertPositive"), nullptr);
  host.TapKey(Key::Back);
  host.RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(CanvasAlerts, ANewAlertDismissesTheOneUpAndAnAnswerMayShowTheNext) {
  alerts.ShowAlert({"first", "", "No", "Yes"}, Record());
  alerts.ShowAlert({"second", "", "No", "Yes"}, [this](std::optional<std::string> clicked) {
    answers.push_back(clicked);
    alerts.ShowAlert({"third", "", "No", "Yes"}, Record());
  });
  host.RunFrames(1);
  ASSERT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
  ButtonNamed("AlertNegative")->Press();
  host.RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt, "No"}));
  EXPECT_TRUE(alerts.showing());
}

TEST_F(CanvasAlerts, ThePromptTakesTypedTextAndAnswersOnEnter) {
  std::vector<std::optional<std::string>> typed;
  alerts.ShowPrompt({"Code", "Type your code", "OK"},
                    [&typed](std::optional<std::string> input) { typed.push_back(input); });
  host.RunFrames(1);
  struct Step {
    std::string text;
    std::string field;
  };
  const Step steps[] = {{"GIFT", "GIFT"}, {"\b\b", "GI"}, {"礼包", "GI礼包"}, {"\b", "GI礼"}};
  for (const Step& step : steps) {
    Input::BeginFrame();
    Input::FeedText(step.text);
    host.world().Frame(host.frameSeconds());
    ASSERT_NE(alerts.dialog(), nullptr);
    EXPECT_EQ(alerts.dialog()->typed(), step.field) << step.text;
  }
  // Backspace is the back key on the desktop too: while typing it does not dismiss.
  Input::BeginFrame();
  Input::FeedText("\b");
  Input::FeedKey(Key::Back, true);
  host.world().Frame(host.frameSeconds());
  Input::FeedKey(Key::Back, false);
  Input::BeginFrame();
  EXPECT_TRUE(typed.empty());
  host.TapKey(Key::Enter);
  host.RunFrames(1);
  EXPECT_EQ(typed, (std::vector<std::optional<std::string>>{"GI"}));
}

}  // namespace
