// The device's alert dialog as the game sees it: one alert at a time with a title, a message,
// a negative and a positive button, or a text prompt with one button. The answer comes later,
// on the main thread, once: the text of the clicked button (none when the alert was dismissed
// without one), or the prompt's typed text (none when it was dismissed).
//
// `Services::Alerts()` holds the service in force: the form drawn in our own UI on the desktop
// and headless, a recording fake in tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class AlertService {
 public:
  struct Alert {
    std::string title;
    std::string message;
    std::string negative;
    std::string positive;
  };
  struct Prompt {
    std::string title;
    std::string message;
    std::string button;
  };
  // The clicked button's text, or none for a dismissal.
  using AlertAnswer = std::function<void(std::optional<std::string> clicked)>;
  // The typed text, or none for a dismissal.
  using PromptAnswer = std::function<void(std::optional<std::string> input)>;

  virtual ~AlertService() = default;

  // Shows an alert; a second one while the first is up replaces it, and the first is then
  // answered as dismissed.
  virtual void ShowAlert(const Alert& alert, AlertAnswer answer) = 0;
  virtual void ShowPrompt(const Prompt& prompt, PromptAnswer answer) = 0;
  // An alert or prompt is up.
  virtual bool showing() const = 0;
};

}  // namespace engine
