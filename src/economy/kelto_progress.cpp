// Progress start-up, points and stars.
#include "economy/kelto_progress.h"

#include "battle/const.h"
#include "economy/stored_value.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"

namespace {

// The key's mere presence means "played", so nothing may write it for a level the player has not
// started.
std::string PointsKey(int location, int level) {
  return "points_" + std::to_string(location) + "_" + std::to_string(level);
}

}  // namespace

void Kelto_Progress::Init() {
  engine::Log("Init progress");
  // Builds only into an empty list, so a second Init keeps the records already in memory.
  if (_achievements.empty()) BuildAchievements();
  Kelto_Platform::isGameCenter();
  auto& prefs = engine::Prefs();
  // Presence of the key marks a later run; its value is not read. It is flushed at once so the
  // next start finds it.
  if (!prefs.HasKey("MoPubWasFirst")) {
    showMoPub = false;
    prefs.SetInt("MoPubWasFirst", 1);
    prefs.Save();
  } else {
    showMoPub = true;
  }
}

bool Kelto_Progress::WasPlayed(int location, int level) {
  return engine::Prefs().HasKey(PointsKey(location, level));
}

void Kelto_Progress::SetPlayed(int location, int level) {
  auto& prefs = engine::Prefs();
  const std::string key = PointsKey(location, level);
  // Writing 0 over an existing key would wipe the level's best points.
  if (prefs.HasKey(key)) return;
  prefs.SetInt(key, 0);
  prefs.Save();
}

int Kelto_Progress::GetPoints() {
  return StoredInt("points", 0);
}

int Kelto_Progress::GetLevelPoints(int location, int level) {
  return StoredInt(PointsKey(location, level), 0);
}

int Kelto_Progress::GetLevelPoints(int levelId) {
  // Division truncates toward zero, so the intro's -31 becomes location -1 and level -1, apart
  // from the real levels.
  return GetLevelPoints(levelId / CONST::LEVEL_COUNT, levelId % CONST::LEVEL_COUNT);
}

int Kelto_Progress::GetLevelStars(int location, int level) {
  const int points = GetLevelPoints(location, level);
  // Tried from the highest star down, so the first threshold met decides: index 2 gives three
  // stars, index 0 gives one. This relies on thresholds that rise with the star.
  for (int star = 2; star >= 0; --star) {
    if (points >= CONST::STAR_PRICE.Threshold(location, level, star)) return star + 1;
  }
  return 0;
}

int Kelto_Progress::GetLocationStars(int location) {
  int stars = 0;
  for (int level = 0; level < CONST::LEVEL_COUNT; ++level) stars += GetLevelStars(location, level);
  return stars;
}

int Kelto_Progress::GetStarCount() {
  int stars = 0;
  for (int location = 0; location < CONST::LOCATION_COUNT; ++location) {
    stars += GetLocationStars(location);
  }
  return stars;
}

bool Kelto_Progress::AddPoints(int levelId, int value) {
  auto& prefs = engine::Prefs();
  const std::string key = PointsKey(levelId / CONST::LEVEL_COUNT, levelId % CONST::LEVEL_COUNT);
  const int old = StoredInt(key, 0);
  if (old >= value) {
    prefs.Save();
    return false;
  }
  prefs.SetInt(key, value);
  // The total moves by the improvement only: a best going from 300 to 450 turns a total of 1000
  // into 1150.
  prefs.SetInt("points", GetPoints() + value - old);
  Kelto_Platform::isGameCenter();  // no score service to submit to
  prefs.Save();
  return true;
}

void Kelto_Progress::ReportAndSave() {
  Kelto_Platform::isGameCenter();
}
