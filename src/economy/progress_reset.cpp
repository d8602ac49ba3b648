#include "economy/progress_reset.h"

#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"

void ResetAllProgress() {
  engine::Log("progress reset: every saved value is deleted");
  auto& prefs = engine::Prefs();
  prefs.DeleteAll();
  prefs.Save();
  Upgrade::Unload();
  // Loads the first-run wallet now (signing it) and tells the counters its coins and medals.
  Upgrade::GetCoins();
  Kelto_Progress::Reload();
}
