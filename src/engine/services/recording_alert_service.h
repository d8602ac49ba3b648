// The alert service of tests: it shows nothing, keeps every request, and answers the one that
// is up when the test says so (a click on a button's text, a dismissal, a typed text).
#pragma once

#include <string>
#include <vector>

#include "engine/services/alert_service.h"

namespace engine {

class RecordingAlertService : public AlertService {
 public:
  void ShowAlert(const Alert& alert, AlertAnswer answer) override;
  void ShowPrompt(const Prompt& prompt, PromptAnswer answer) override;
  bool showing() const override { return static_cast<bool>(alertAnswer_ || promptAnswer_); }

  // Answers the alert that is up with a click on the button of that text; false when none is up.
  bool Click(const std::string& buttonText);
  // Answers the alert or prompt that is up as dismissed.
  bool Dismiss();
  // Answers the prompt that is up with a typed text.
  bool Type(const std::string& input);

  const std::vector<Alert>& alerts() const { return alerts_; }
  const std::vector<Prompt>& prompts() const { return prompts_; }

 private:
  std::vector<Alert> alerts_;
  std::vector<Prompt> prompts_;
  AlertAnswer alertAnswer_;
  PromptAnswer promptAnswer_;
};

}  // namespace engine
