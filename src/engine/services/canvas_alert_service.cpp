/*
 * Puts alerts and prompts up as a dialog in the running world. Both show calls first dismiss a
 * dialog that is still unanswered, then build the new one and keep a reference to it. Without a
 * world the caller hears a dismissal inside the call itself.
 */
#include "engine/services/canvas_alert_service.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/services/alert_dialog.h"

namespace engine {

AlertDialog* CanvasAlertService::dialog() const {
  AlertDialog* dialog = dialog_.get();
  // An answered dialog counts as gone even while its object still exists.
  return dialog && !dialog->answered() ? dialog : nullptr;
}

bool CanvasAlertService::showing() const {
  return dialog() != nullptr;
}

World* CanvasAlertService::Prepare() {
  if (AlertDialog* up = dialog()) up->Dismiss();
  return World::Current();
}

void CanvasAlertService::Attach(AlertDialog& dialog) {
  dialog_ = &dialog;
  // The maker runs only where no event system is current, and is handed the dialog's own object.
  if (!EventSystem::current() && eventSystemMaker_) eventSystemMaker_(dialog.object());
}

void CanvasAlertService::ShowAlert(const Alert& alert, AlertAnswer answer) {
  World* world = Prepare();
  if (!world) {
    LogWarning("alert: no running game to show \"" + alert.title + "\" in; it counts as dismissed");
    if (answer) answer(std::nullopt);
    return;
  }
  Attach(AlertDialog::ShowAlert(*world, alert, std::move(answer)));
}

void CanvasAlertService::ShowPrompt(const Prompt& prompt, PromptAnswer answer) {
  World* world = Prepare();
  if (!world) {
    LogWarning("alert: no running game to show \"" + prompt.title +
               "\" in; it counts as dismissed");
    if (answer) answer(std::nullopt);
    return;
  }
  Attach(AlertDialog::ShowPrompt(*world, prompt, std::move(answer)));
}

}  // namespace engine
