// Native alerts: one waiting answer at a time, the index of the chosen button (a dismissal or
// a text of no button is 0, equal texts give the first), an answer that asks again, the JSON
// answer of a native part, and the text prompt.
#include "services/tq_alerts.h"

#include <vector>

#include "services_fixture.h"

namespace {

// Asks questions through TQAlerts and answers them through the recording alert service, a direct
// ClickedButtonAtIndex call or the JSON entry of the component. Answers collect in a vector, so
// comparing it whole checks both the index and how often the callback ran. One question or prompt
// may wait at a time, and an answer or Reset frees the place. The base fixture installs the fake
// service and resets TQAlerts around each test.
class TQAlertsTest : public ServicesTest {
 protected:
  // The callback captures the fixture, so it must not outlive it; the base TearDown resets
  // TQAlerts and with it any question left open.
  TQAlerts::IndexCallback Record() {
    return [this](int index) { answers.push_back(index); };
  }
  std::vector<int> answers;
};

TEST_F(TQAlertsTest, RefusesWithoutACallbackAndWhileAnAnswerWaits) {
  EXPECT_EQ(TQAlerts::Show("t", "m", {"No", "Yes"}, nullptr), SHOW_ERROR::NO_CALLBACK);
  EXPECT_TRUE(alerts->alerts().empty());
  // Two buttons are needed. A refused call does not take the waiting place, as the next Show
  // succeeds.
  EXPECT_EQ(TQAlerts::Show("t", "m", {"Yes"}, Record()), SHOW_ERROR::INCORRECT_PARAMETERS);
  EXPECT_EQ(TQAlerts::Show("t", "m", {"No", "Yes"}, Record()), SHOW_ERROR::OK);
  // Questions and text prompts share one waiting place, so each blocks the other.
  EXPECT_EQ(TQAlerts::Show("t2", "m", {"No", "Yes"}, Record()), SHOW_ERROR::PREVIOUS_PROCESSING);
  EXPECT_EQ(TQAlerts::ShowPrompt("t", "m", "OK", [](const std::string&) {}),
            SHOW_ERROR::PREVIOUS_PROCESSING);
  // Refused calls never reach the service. In the accepted one the first button is the negative,
  // index 0, and the second the positive, index 1.
  ASSERT_EQ(alerts->alerts().size(), 1u);
  EXPECT_EQ(alerts->alerts()[0].negative, "No");
  EXPECT_EQ(alerts->alerts()[0].positive, "Yes");
  alerts->Click("Yes");
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(TQAlerts::Show("t", "m", {"No", "Yes"}, Record()), SHOW_ERROR::OK);
}

TEST_F(TQAlertsTest, AnswersTheIndexOfTheChosenButtonOnce) {
  struct Case {
    std::vector<std::string> buttons;
    const char* clicked;  // nullptr: dismissed
    int index;
  };
  const Case cases[] = {
      {{"取消", "购买"}, "购买", 1}, {{"取消", "购买"}, "取消", 0}, {{"取消", "购买"}, nullptr, 0},
      {{"OK", "OK"}, "OK", 0},       {{"", "OK"}, "other", 0},
  };
  // The service reports the text of the button, which is matched against the list from the front:
  // with two "OK" buttons the answer is 0. The late click would add a 1 to the answers if the
  // question were still waiting.
  for (const Case& c : cases) {
    answers.clear();
    ASSERT_EQ(TQAlerts::Show("", "", c.buttons, Record()), SHOW_ERROR::OK);
    c.clicked ? alerts->Click(c.clicked) : alerts->Dismiss();
    TQAlerts::ClickedButtonAtIndex(1, "");  // late: nothing waits any more
    EXPECT_EQ(answers, std::vector<int>{c.index}) << (c.clicked ? c.clicked : "dismissed");
    EXPECT_FALSE(TQAlerts::waiting());
  }
}

TEST_F(TQAlertsTest, AnAnswerMayAskTheNextQuestion) {
  ASSERT_EQ(TQAlerts::Show(
                "first", "", {"No", "Yes"},
                [this](int index) {
                  answers.push_back(index);
                  // This Show succeeds only because the waiting place is freed before the callback
                  // runs. Clearing it afterwards would refuse the second question or lose it.
                  EXPECT_EQ(TQAlerts::Show("second", "", {"No", "Yes"}, Record()), SHOW_ERROR::OK);
                }),
            SHOW_ERROR::OK);
  alerts->Click("Yes");
  ASSERT_EQ(alerts->alerts().size(), 2u);
  EXPECT_EQ(alerts->alerts()[1].title, "second");
  alerts->Click("No");
  EXPECT_EQ(answers, (std::vector<int>{1, 0}));
}

TEST_F(TQAlertsTest, TakesTheJsonAnswerOfANativePart) {
  TQAlerts& component = host.world().CreateObject("Alerts").AddComponent<TQAlerts>();
  struct Case {
    const char* json;
    std::vector<int> answers;
  };
  const Case cases[] = {
      {R"({"buttonIndex": 1, "input": ""})", {1}},
      {R"({"buttonIndex": "1", "input": ""})", {1}},
      {R"({"buttonIndex": "one"})", {}},
      {"not json", {}},
  };
  for (const Case& c : cases) {
    // An answer that cannot be read calls nothing back, so a question may still wait from the
    // round before and would make Show refuse.
    TQAlerts::Reset();
    answers.clear();
    ASSERT_EQ(TQAlerts::Show("", "", {"No", "Yes"}, Record()), SHOW_ERROR::OK);
    component.clickedButtonAtIndex(c.json);
    EXPECT_EQ(answers, c.answers) << c.json;
  }
}

// A dismissed prompt still calls back, with empty text, so the caller cannot tell it from an empty
// entry.
TEST_F(TQAlertsTest, ThePromptAnswersTheTypedText) {
  std::vector<std::string> inputs;
  auto record = [&inputs](const std::string& input) { inputs.push_back(input); };
  ASSERT_EQ(TQAlerts::ShowPrompt("Code", "Type it", "OK", record), SHOW_ERROR::OK);
  EXPECT_TRUE(TQAlerts::waiting());
  alerts->Type("GIFT100");
  ASSERT_EQ(TQAlerts::ShowPrompt("Code", "Type it", "OK", record), SHOW_ERROR::OK);
  alerts->Dismiss();
  EXPECT_EQ(inputs, (std::vector<std::string>{"GIFT100", ""}));
  EXPECT_EQ(alerts->prompts().size(), 2u);
}

}  // namespace
