/*
 * Fills one achievement's record from the preference store on construction and writes it back on
 * request. Both directions build their keys from the same stem, so a changed id or stem leaves the
 * earlier saved values behind. Callers change the public fields directly and must then call Save.
 */
#include "economy/kelto_achievement.h"

#include <cmath>

#include "economy/kelto_progress.h"
#include "economy/stored_value.h"
#include "engine/storage/pref_store.h"

Kelto_Achievement::Kelto_Achievement(std::string id)
    : Kelto_Achievement(std::move(id), ACHIEVEMENT_TYPE::INSTANT, 0) {}

Kelto_Achievement::Kelto_Achievement(std::string id, ACHIEVEMENT_TYPE type, int criticalParam)
    : type(type), id(std::move(id)), criticalParam(criticalParam) {
  Load();
}

std::string Kelto_Achievement::GetKey() const {
  return Kelto_Progress::PREFIX_KEY + "ach_" + id;
}

void Kelto_Achievement::Load() {
  const std::string stem = GetKey();
  float stored = StoredFloat(stem + "_p", 0.0f);
  // A damaged save's NaN would never compare below a new progress and block the record.
  if (!std::isfinite(stored) || stored < 0.0f) {
    LogDroppedValue(stem + "_p", "not a progress");
    stored = 0.0f;
  }
  progress = stored;
  // Zero progress leaves nothing to report, so such a record counts as reported whatever the store
  // holds; the stored flag matters only above zero.
  wasReported = progress == 0 || StoredInt(stem + "_r", 0) != 0;
  param = type == ACHIEVEMENT_TYPE::GAME ? StoredInt(stem + "_o", 0) : 0;
  levelParam = 0;
  facebook = StoredInt(stem + "_f", 0) > 0;
  twitter = StoredInt(stem + "_t", 0) > 0;
}

void Kelto_Achievement::Save() const {
  auto& prefs = engine::Prefs();
  const std::string stem = GetKey();
  prefs.SetFloat(stem + "_p", static_cast<float>(progress));
  prefs.SetInt(stem + "_r", wasReported ? 1 : 0);
  prefs.SetInt(stem + "_o", param);
  prefs.SetInt(stem + "_f", facebook ? 1 : 0);
  prefs.SetInt(stem + "_t", twitter ? 1 : 0);
}
