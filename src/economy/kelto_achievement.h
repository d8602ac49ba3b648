// One achievement's saved record: its kind, id, progress from 0 to 100, the event counts and
// whether it was posted. The record keeps five values in the preference store under a key stem
// made from its id; `Save` writes them without flushing, so the next flush of another store
// (every level end flushes) makes them durable.
#pragma once

#include <string>

#include "economy/achievement.h"

class Kelto_Achievement {
 public:
  // An INSTANT record (no threshold), loaded from the store.
  explicit Kelto_Achievement(std::string id);
  Kelto_Achievement(std::string id, ACHIEVEMENT_TYPE type, int criticalParam);

  // The key stem: "kt_kelto_ach_" + id.
  std::string GetKey() const;
  void Save() const;

  ACHIEVEMENT_TYPE type = ACHIEVEMENT_TYPE::INSTANT;
  std::string id;
  double progress = 0;
  bool wasReported = true;
  int param = 0;          // GAME: events over won levels
  int levelParam = 0;     // events in the current level
  int criticalParam = 0;  // events needed; 0 for INSTANT
  bool facebook = false;
  bool twitter = false;

 private:
  void Load();
};
