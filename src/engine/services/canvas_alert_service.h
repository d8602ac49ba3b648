// The alert service of the desktop and of headless runs: the alert is drawn in our own UI
// (`AlertDialog`) in the world that is running, so a person clicks its buttons and a script
// taps them by name ("AlertNegative", "AlertPositive") the same way. Where the world has no
// event system to deliver presses, `eventSystemMaker` (set by the game) gives the dialog one.
#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/services/alert_service.h"

namespace engine {

class AlertDialog;
class Object;
class World;

class CanvasAlertService : public AlertService {
 public:
  using EventSystemMaker = std::function<void(Object& under)>;

  explicit CanvasAlertService(EventSystemMaker eventSystemMaker = nullptr)
      : eventSystemMaker_(std::move(eventSystemMaker)) {}

  void ShowAlert(const Alert& alert, AlertAnswer answer) override;
  void ShowPrompt(const Prompt& prompt, PromptAnswer answer) override;
  bool showing() const override;

  // The dialog that is up, nullptr when none is.
  AlertDialog* dialog() const;

 private:
  // Dismisses the dialog that is up, and answers whether a world runs to show a new one in.
  World* Prepare();
  void Attach(AlertDialog& dialog);

  EventSystemMaker eventSystemMaker_;
  Ref<AlertDialog> dialog_;
};

}  // namespace engine
