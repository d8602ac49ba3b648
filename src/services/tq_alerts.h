// The device's own alert dialog for the few questions that use it (the review prompt, the
// offer to buy medals, the promotional-code message): a caller gets one answer, the index of
// the chosen button, through a callback. Only one alert or prompt waits for an answer at a
// time; further requests are refused until it is answered. A dismissed alert answers 0, the
// negative button.
//
// The alert itself is the platform's (`engine::Services::Alerts()`): on the desktop and
// headless it is drawn in our own UI. The text prompt asks for one line of text and answers
// it (empty when dismissed). The state is static; the component is the scene object that a
// native part can send its answer to as JSON.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/show_error.h"

class TQAlerts : public engine::Component {
 public:
  using IndexCallback = std::function<void(int buttonIndex)>;
  using InputCallback = std::function<void(const std::string& input)>;

  // Shows an alert. `buttons` holds [0] the negative and [1] the positive button's text;
  // `callback` receives the index in `buttons` of the chosen one.
  static SHOW_ERROR Show(const std::string& title, const std::string& text,
                         const std::vector<std::string>& buttons, IndexCallback callback);
  // Asks for a line of text with one button; `callback` receives the text.
  static SHOW_ERROR ShowPrompt(const std::string& title, const std::string& text,
                               const std::string& button, InputCallback callback);
  // Delivers an answer to whatever waits.
  static void ClickedButtonAtIndex(int buttonIndex, const std::string& input);
  // The same answer as a native part sends it: {"buttonIndex": 1, "input": ""}, the index
  // possibly written as text. A message that cannot be read is logged and changes nothing.
  void clickedButtonAtIndex(const std::string& json);

  // An alert or prompt waits for its answer.
  static bool waiting();
  // Forgets a waiting answer without running it (a new run of the game).
  static void Reset();

 private:
  static void OnClicked(std::optional<std::string> text);

  // The handler of the alert's next click: turns the clicked text into an index.
  static inline std::function<void(std::optional<std::string>)> _clickCallback;
  static inline IndexCallback clickedButtonAtIndexCallback;
  static inline InputCallback inputCallback;
  // The token of the alert or prompt whose answer is awaited.
  static inline int token_ = 0;
};
