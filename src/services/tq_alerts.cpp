/*
 * Puts a question to the player through the alert service and passes the answer to the caller's
 * callback. The stored callback doubles as the busy mark: while one is set, Show and ShowPrompt
 * refuse a new question. An alert's click arrives as the button's text and is turned into an
 * index; answers can also come in as JSON.
 */
#include "services/tq_alerts.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/services/services.h"

bool TQAlerts::waiting() {
  return static_cast<bool>(clickedButtonAtIndexCallback) || static_cast<bool>(inputCallback);
}

// Forgets the open question without calling its callback. An alert already on screen is not closed
// here, so the token must change too.
void TQAlerts::Reset() {
  ++token_;
  _clickCallback = nullptr;
  clickedButtonAtIndexCallback = nullptr;
  inputCallback = nullptr;
}

void TQAlerts::OnClicked(std::optional<std::string> text) {
  // The handler is taken out before it runs, so a new alert shown from within it is not wiped
  // afterwards.
  if (auto handler = std::exchange(_clickCallback, nullptr)) handler(std::move(text));
}

SHOW_ERROR TQAlerts::Show(const std::string& title, const std::string& text,
                          const std::vector<std::string>& buttons, IndexCallback callback) {
  // The checks come before any change, so a refused call leaves the open question as it was.
  if (!callback) return SHOW_ERROR::NO_CALLBACK;
  if (waiting()) return SHOW_ERROR::PREVIOUS_PROCESSING;
  if (buttons.size() != 2) return SHOW_ERROR::INCORRECT_PARAMETERS;
  clickedButtonAtIndexCallback = std::move(callback);
  // Keeps its own copy of the buttons, since the caller's list may be gone when the answer comes.
  _clickCallback = [buttons](std::optional<std::string> clicked) {
    // The first button of that text; a dismissal (or a text of no button) is the negative.
    int index = 0;
    if (clicked)
      for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == *clicked) {
          index = static_cast<int>(i);
          break;
        }
    ClickedButtonAtIndex(index, "");
  };
  // The answer of this alert only: one that was up before and is dismissed now by the new one
  // (or by a reset) carries an old token and is not heard.
  const int token = ++token_;
  engine::Services::Alerts().ShowAlert({title, text, buttons[0], buttons[1]},
                                       [token](std::optional<std::string> clicked) {
                                         if (token == token_) OnClicked(std::move(clicked));
                                       });
  return SHOW_ERROR::OK;
}

SHOW_ERROR TQAlerts::ShowPrompt(const std::string& title, const std::string& text,
                                const std::string& button, InputCallback callback) {
  if (!callback) return SHOW_ERROR::NO_CALLBACK;
  if (waiting()) return SHOW_ERROR::PREVIOUS_PROCESSING;
  inputCallback = std::move(callback);
  // A dismissed prompt answers with empty text, just like an empty entry.
  engine::Services::Alerts().ShowPrompt(
      {title, text, button},
      [](std::optional<std::string> input) { ClickedButtonAtIndex(0, input.value_or("")); });
  return SHOW_ERROR::OK;
}

void TQAlerts::ClickedButtonAtIndex(int buttonIndex, const std::string& input) {
  // Each answer is cleared before it runs, so that it may ask the next question.
  if (auto answer = std::exchange(clickedButtonAtIndexCallback, nullptr)) answer(buttonIndex);
  if (auto answer = std::exchange(inputCallback, nullptr)) answer(input);
}

void TQAlerts::clickedButtonAtIndex(const std::string& json) {
  // With exceptions turned off here, malformed text gives a discarded value instead of a throw.
  const nlohmann::json message = nlohmann::json::parse(json, nullptr, false);
  if (message.is_discarded() || !message.is_object()) {
    engine::LogWarning("TQAlerts: the answer '" + json + "' is not a JSON object; ignored");
    return;
  }
  int index = 0;
  const auto at = message.find("buttonIndex");
  bool read = false;
  if (at != message.end() && at->is_number_integer()) {
    index = at->get<int>();
    read = true;
  } else if (at != message.end() && at->is_string()) {
    const std::string text = at->get<std::string>();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole string must be the number: "1" is read, while "1x", " 1" and "" are refused.
    read = ec == std::errc() && end == text.data() + text.size();
  }
  if (!read) {
    engine::LogWarning("TQAlerts: the answer '" + json +
                       "' has no whole-number buttonIndex; ignored");
    return;
  }
  // A missing or non-string input is no error; it counts as empty text.
  const auto input = message.find("input");
  ClickedButtonAtIndex(index, input != message.end() && input->is_string()
                                  ? input->get<std::string>()
                                  : std::string());
}
