/*
 * Keeps the alerts and prompts it is asked for, and holds the callback of the one that is up until
 * a test answers it. A new request first dismisses the one before.
 */
#include "engine/services/recording_alert_service.h"

#include <utility>

namespace engine {

void RecordingAlertService::ShowAlert(const Alert& alert, AlertAnswer answer) {
  Dismiss();
  alerts_.push_back(alert);
  alertAnswer_ = std::move(answer);
}

void RecordingAlertService::ShowPrompt(const Prompt& prompt, PromptAnswer answer) {
  Dismiss();
  prompts_.push_back(prompt);
  promptAnswer_ = std::move(answer);
}

bool RecordingAlertService::Click(const std::string& buttonText) {
  if (!alertAnswer_) return false;
  // The answer may show the next alert: it is taken before it runs.
  AlertAnswer answer = std::exchange(alertAnswer_, nullptr);
  // The text is not compared with the alert's buttons; it is passed on as given.
  answer(buttonText);
  return true;
}

bool RecordingAlertService::Dismiss() {
  if (AlertAnswer answer = std::exchange(alertAnswer_, nullptr)) {
    answer(std::nullopt);
    // Returns here so that a prompt shown by this answer is not dismissed in the same call.
    return true;
  }
  if (PromptAnswer answer = std::exchange(promptAnswer_, nullptr)) {
    answer(std::nullopt);
    return true;
  }
  return false;
}

bool RecordingAlertService::Type(const std::string& input) {
  if (!promptAnswer_) return false;
  PromptAnswer answer = std::exchange(promptAnswer_, nullptr);
  answer(input);
  return true;
}

}  // namespace engine
