/*
 * Guards a run's save at both ends: CheckInstall can refuse the run, Finish flushes the
 * preferences, and ExitCode joins the flush's outcome to the run's own code.
 */
#include "app/run_saves.h"

#include "app/command_line.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"

bool RunSaves::CheckInstall(std::ostream& err) {
  // Reading the settings has logged each fault, as an error, with its file and place.
  if (Kelto_Platform::configurationValid()) return true;
  err << "marrowfall: the install is broken (its store settings are missing or damaged); the "
         "game stops without reading or writing the save. Reinstall the game.\n";
  return false;
}

bool RunSaves::Finish(std::ostream& err) {
  if (engine::Prefs().Save()) return true;
  err << "marrowfall: the game could not be saved (the reason is above); what was saved before "
         "is kept, the progress of this run is lost\n";
  return false;
}

// The flush happens even after a failed run. Its failure changes only kExitOk; another code is
// returned as it came.
int RunSaves::ExitCode(int code, std::ostream& err) {
  const bool saved = Finish(err);
  if (code != kExitOk) return code;
  return saved ? kExitOk : kExitDataErrors;
}
