// The adaptive difficulty: decided before an attempt, stored at the level's end.
#include <algorithm>

#include "battle/const.h"
#include "battle/orvex_extensions.h"
#include "economy/kelto_progress.h"
#include "economy/stored_value.h"
#include "engine/storage/pref_store.h"

namespace {

constexpr const char* kComplexityKey = "kelto_complexity";

bool IsIgnored(int levelId) {
  const auto& ignored = CONST::COMPLEXITY_IGNORE_LEVELS;
  return std::find(ignored.begin(), ignored.end(), levelId) != ignored.end();
}

// The counted level before `levelId`.
int PreviousCounted(int levelId) {
  int id = levelId - 1;
  while (IsIgnored(id)) --id;
  return id;
}

// Level 65, at 30 levels a location, splits into location 2 and level 5. The readers below and
// SaveComplexityStatistic share this prefix, so changing it cuts them off from counters already
// stored.
std::string Stem(int levelId) {
  return "kelto_" + OrvexExtensions::ToStringMy(levelId / CONST::LEVEL_COUNT, "0") + "_" +
         OrvexExtensions::ToStringMy(levelId % CONST::LEVEL_COUNT, "00") + "_";
}

int Losses(int levelId) {
  return StoredInt(Stem(levelId) + "lose", 0);
}
int BagHits(int levelId) {
  return StoredInt(Stem(levelId) + "bags", 0);
}

int LoadComplexity() {
  const int stored = StoredInt(kComplexityKey, 0);
  const int clamped = std::clamp(stored, CONST::MIN_COMPLEXITY, CONST::MAX_COMPLEXITY);
  if (clamped != stored) LogDroppedValue(kComplexityKey, "outside the difficulty range");
  return clamped;
}

}  // namespace

void Kelto_Progress::CalculateComplexity(int levelId) {
  // Starts from the stored value rather than from _complexity, so deciding twice before a level
  // ends still moves the difficulty by one step at most.
  int d = LoadComplexity();
  _complexity = d;
  if (levelId < CONST::COMPLEXITY_START_LEVEL || GetLevelPoints(levelId) > 0) return;

  const int b = Losses(levelId);
  const int p = PreviousCounted(levelId);
  const int q = PreviousCounted(p);
  const int c = Losses(p);
  const int e = Losses(q);
  const int hits = BagHits(p) + BagHits(q);
  const int location = std::clamp(levelId / CONST::LEVEL_COUNT, 0,
                                  static_cast<int>(CONST::LOCATION_BAGS.size()) - 1);
  const int allowed = CONST::LOCATION_BAGS[location];

  // Relief comes at exactly two and four losses; one, three, or five and more match no branch and
  // keep the value.
  if (b == 2 || b == 4) {
    d = std::max(d - 1, CONST::MIN_COMPLEXITY);
  } else if (b == 0 && c == 0 && hits > allowed) {
    // Must be tested before the raise below: three levels without a loss would otherwise go up
    // even when the bags were hit more often than the location allows.
    d = std::max(d - 1, CONST::MIN_COMPLEXITY);
  } else if (b == 0 && c == 0 && e == 0) {
    d = std::min(d + 1, CONST::MAX_COMPLEXITY);
  }
  _complexity = d;
}

void Kelto_Progress::SaveComplexityStatistic(int levelId, bool win, int bags) {
  auto& prefs = engine::Prefs();
  const std::string stem = Stem(levelId);
  if (win) {
    // A win overwrites the level's bag hits, while a loss adds one to its count and ignores
    // `bags`.
    prefs.SetInt(stem + "bags", bags);
  } else {
    prefs.SetInt(stem + "lose", StoredInt(stem + "lose", 0) + 1);
  }
  // Stores what CalculateComplexity left in memory, so that has to run before the level ends.
  prefs.SetInt(kComplexityKey, _complexity);
  prefs.Save();
}

int Kelto_Progress::complexity(int levelId) {
  return IsIgnored(levelId) ? 0 : _complexity;
}
