// The achievements: the 32 records, counting events, folding a won level into the progress.
#include <algorithm>
#include <set>

#include "battle/const.h"
#include "economy/kelto_progress.h"
#include "economy/stored_value.h"
#include "economy/upgrade.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "services/kelto_platform.h"

namespace {

struct AchievementKind {
  ACHIEVEMENT_TYPE type;
  int threshold;
};

using T = ACHIEVEMENT_TYPE;
// Indexed by the ACHIEVEMENT value, so the rows must keep the enum's order. INSTANT rows carry 0
// because no count is ever divided by it; a LEVEL or GAME row needs a positive threshold.
constexpr std::array<AchievementKind, kAchievementCount> kKinds{{
    {T::INSTANT, 0}, {T::INSTANT, 0}, {T::INSTANT, 0}, {T::INSTANT, 0}, {T::INSTANT, 0},
    {T::INSTANT, 0}, {T::INSTANT, 0}, {T::INSTANT, 0}, {T::INSTANT, 0},  // bosses
    {T::LEVEL, 30},  {T::LEVEL, 7},   {T::LEVEL, 5},   {T::LEVEL, 1},   {T::LEVEL, 3},
    {T::GAME, 10},   {T::GAME, 5},    {T::GAME, 15},   {T::INSTANT, 0}, {T::GAME, 75},
    {T::GAME, 15},   {T::GAME, 5},    {T::GAME, 30},   {T::GAME, 10},   {T::LEVEL, 10},
    {T::LEVEL, 1},   {T::GAME, 10},   {T::GAME, 5},    {T::GAME, 1},    {T::GAME, 1},
    {T::GAME, 3},    {T::GAME, 5},    {T::INSTANT, 0},
}};

// The achievements the store's game service does not know keep fixed placeholders.
std::string Placeholder(ACHIEVEMENT a) {
  // An empty result means there is no placeholder and makes RecordIds ask the store settings
  // instead.
  switch (a) {
    case ACHIEVEMENT::DYSON:
      return "XXXXXXXXXXXXXXXXXA";
    case ACHIEVEMENT::KING:
      return "XXXXXXXXXXXXXXXXXB";
    case ACHIEVEMENT::BONUS:
      return "XXXXXXXXXXXXXXXXXC";
    case ACHIEVEMENT::CUT_LIANE:
      return "XXXXXXXXXXXXXXXXXD";
    default:
      return {};
  }
}

std::string EditionId(ACHIEVEMENT a) {
  return Kelto_Platform::prefix() + "." + Kelto_Progress::_achievementFileName[static_cast<int>(a)];
}

// The record ids of this build. The store edition takes the game service's ids from the store
// settings; an id missing there, or one that repeats another (the records would share their
// saved values), falls back to the edition's own form.
std::array<std::string, kAchievementCount> RecordIds() {
  std::array<std::string, kAchievementCount> ids;
  std::set<std::string> taken;
  for (int i = 0; i < kAchievementCount; ++i) {
    const auto a = static_cast<ACHIEVEMENT>(i);
    std::string id;
    if (Kelto_Platform::current == PLATFORM::AndroidPlayMarket) {
      id = Placeholder(a);
      if (id.empty()) id = Kelto_Platform::achievementId(EnumName(a));
      if (id.empty() || taken.count(id)) {
        engine::LogWarning("store settings: achievement " + std::string(EnumName(a)) +
                           " has no game-service id of its own; it is saved as " + EditionId(a));
        id = EditionId(a);
      }
    } else {
      id = EditionId(a);
    }
    // Fallback ids are remembered too, so a later store id equal to one of them is also refused.
    taken.insert(id);
    ids[i] = id;
  }
  return ids;
}

float Percent(int count, int threshold) {
  // The threshold must not be zero, so only LEVEL and GAME records may come here. With threshold
  // 30, 7 events give about 23.33, and 40 events give 133.33, cut to 100.
  return std::min(static_cast<float>(count) * 100.0f / static_cast<float>(threshold), 100.0f);
}

std::string Name(ACHIEVEMENT a) {
  return std::string(EnumName(a));
}

}  // namespace

// In ACHIEVEMENT order. EditionId builds record ids from these names and the ids become storage
// keys, so renaming an entry loses the progress saved under the old name.
const std::array<std::string, kAchievementCount> Kelto_Progress::_achievementFileName{
    "boec",
    "gryppa",
    "otryad",
    "armia",
    "demobilizacia",
    "borodino",
    "nokaut",
    "posledniyboy",
    "ohotniknavampirov",
    "speshka",
    "masterdrobovika",
    "lavina",
    "bogatuyyrogay",
    "popolnenie",
    "naposledneysekynde",
    "chistoenebo",
    "bogopodobnuy",
    "posledniygeroy",
    "nepobedimuy",
    "lynnayapohodka",
    "perereglianny",
    "dosvidaniyamerry",
    "krytoepike",
    "otrava",
    "klabische",
    "triller",
    "salut",
    "ledushki",
    "oglyshenisieden",
    "gordunya",
    "fitil",
    "polkovodec",
};

void Kelto_Progress::BuildAchievements() {
  // Each constructor below loads its saved values, so a rebuild discards level counts and other
  // unsaved changes. It also invalidates pointers and references obtained earlier from Record or
  // Records.
  _achievements.clear();
  const auto ids = RecordIds();
  for (int i = 0; i < kAchievementCount; ++i) {
    const AchievementKind& kind = kKinds[i];
    if (kind.type == ACHIEVEMENT_TYPE::INSTANT) {
      _achievements.emplace_back(ids[i]);
    } else {
      _achievements.emplace_back(ids[i], kind.type, kind.threshold);
    }
  }
}

std::vector<Kelto_Achievement>& Kelto_Progress::Records() {
  // The records exist once Init has run; building them on demand keeps an early caller (the
  // wallet's commander progress) from finding none.
  if (_achievements.empty()) BuildAchievements();
  return _achievements;
}

Kelto_Achievement* Kelto_Progress::Record(ACHIEVEMENT achievement) {
  const int index = static_cast<int>(achievement);
  // Callers rely on this null for a value outside the table, and the pointer holds only until the
  // next rebuild.
  if (index < 0 || index >= kAchievementCount) return nullptr;
  return &Records()[index];
}

const Kelto_Achievement* Kelto_Progress::GetAchievement(ACHIEVEMENT achievement) {
  return Record(achievement);
}

void Kelto_Progress::Reload() {
  BuildAchievements();
  newAchievements.clear();
  wasFertilizerDamage = false;
  _complexity = 0;
}

void Kelto_Progress::Unload() {
  // Unlike Reload, this leaves the list empty; the next call to Records builds it again from the
  // store.
  _achievements.clear();
  newAchievements.clear();
  wasFertilizerDamage = false;
  showMoPub = true;
  _complexity = 0;
}

void Kelto_Progress::IncParam(ACHIEVEMENT achievement) {
  Kelto_Achievement* r = Record(achievement);
  if (!r) return;
  // The count rises even for a finished achievement, because EndLevel still adds it to a GAME
  // total.
  r->levelParam += 1;
  if (r->progress >= 100) return;
  if (r->type == ACHIEVEMENT_TYPE::LEVEL) {
    const float p = Percent(r->levelParam, r->criticalParam);
    engine::Log("Fake " + Name(achievement) + " " + FloatText(p));
    // Partial progress of a LEVEL achievement is recorded during play, but a full count waits for
    // EndLevel, so the level must be won. With threshold 7, three events record about 42.86, while
    // the seventh gives 100 and is not passed on here.
    if (p < 100) UnlockAchievement(achievement, p);
  } else if (r->type == ACHIEVEMENT_TYPE::GAME) {
    // GAME progress is only logged at this point; the events join the saved total when the level
    // is won.
    const float p = Percent(r->param + r->levelParam, r->criticalParam);
    engine::Log("Fake " + Name(achievement) + " " + FloatText(p));
  }
}

void Kelto_Progress::ResetParam(ACHIEVEMENT achievement) {
  Kelto_Achievement* r = Record(achievement);
  // Restarts the count only while the goal is still out of reach. With threshold 5 and 3 saved
  // events, one level event is dropped, but two make 5 and are kept for EndLevel.
  if (r && r->param + r->levelParam < r->criticalParam) r->levelParam = 0;
}

void Kelto_Progress::ResetParamAll() {
  for (Kelto_Achievement& r : Records()) r.levelParam = 0;
}

bool Kelto_Progress::UnlockAchievement(ACHIEVEMENT achievement, float progress) {
  engine::Log("UnlockAchievement " + Name(achievement) + " " + FloatText(progress));
  Kelto_Achievement* r = Record(achievement);
  // Progress can only rise, and a NaN fails the comparison too. A finished record is refused, so
  // its coins are not paid again, and the null check also keeps the coin table index in range.
  if (!r || !(progress > r->progress) || r->progress >= 100) return false;
  // The largest threshold in kKinds is 75, where one event short gives about 98.67, so a counted
  // achievement passes this test only with its full count.
  if (progress >= 99) {
    Upgrade::AddCoins(CONST::COINS_ACHIEVEMENT[static_cast<int>(achievement)]);
    newAchievements.push_back(achievement);
    engine::Log("newAchievements.Add " + Name(achievement));
  }
  r->progress = progress;
  r->wasReported = true;
  r->Save();
  ReportAndSave();
  return true;
}

bool Kelto_Progress::UnlockAchievement(ACHIEVEMENT achievement) {
  return UnlockAchievement(achievement, 100.0f);
}

void Kelto_Progress::EndLevel(bool win, int /*points*/, const LevelEndFacts& level) {
  // A loss adds nothing to the totals and leaves the level counts as they are; ResetParamAll is
  // the call that clears them.
  if (!win) return;
  const int location = level.levelId / CONST::LEVEL_COUNT;
  const int number = level.levelId % CONST::LEVEL_COUNT;
  // The level id is split into location and number because MUST_BOSS_DIE takes them separately.
  // The first four bosses below unlock on any win, the other five only where this test holds.
  const auto mustDie = [&](BOSS_TYPE boss) { return CONST::MUST_BOSS_DIE(boss, location, number); };
  switch (level.bossType) {
    case BOSS_TYPE::TOMATO:
      UnlockAchievement(ACHIEVEMENT::TOMATO);
      break;
    case BOSS_TYPE::PUMPKIN:
      UnlockAchievement(ACHIEVEMENT::PUMPKIN);
      break;
    case BOSS_TYPE::CUCUMBER:
      UnlockAchievement(ACHIEVEMENT::CUCUMBER);
      break;
    case BOSS_TYPE::CORN:
      UnlockAchievement(ACHIEVEMENT::CORN);
      break;
    case BOSS_TYPE::DEFAULT:
      if (mustDie(BOSS_TYPE::DEFAULT)) UnlockAchievement(ACHIEVEMENT::CAPTAIN);
      break;
    case BOSS_TYPE::ZOMBOPOLEON:
      if (mustDie(BOSS_TYPE::ZOMBOPOLEON)) UnlockAchievement(ACHIEVEMENT::ZOMBOPOLEON);
      break;
    case BOSS_TYPE::DYSON:
      if (mustDie(BOSS_TYPE::DYSON)) UnlockAchievement(ACHIEVEMENT::DYSON);
      break;
    case BOSS_TYPE::KING:
      if (mustDie(BOSS_TYPE::KING)) UnlockAchievement(ACHIEVEMENT::KING);
      break;
    case BOSS_TYPE::DRACULA:
      if (mustDie(BOSS_TYPE::DRACULA)) UnlockAchievement(ACHIEVEMENT::DRACULA);
      break;
    default:
      break;
  }
  // These events must be counted before the loop below, which folds the level counts into the
  // records and then clears them.
  if (level.bagsHealth == 1) {
    UnlockAchievement(ACHIEVEMENT::LAST_HERO);
  } else if (level.bagsHealth == 6 && !wasFertilizerDamage) {
    IncParam(ACHIEVEMENT::INVINCIBLE);
  }
  if (level.platesStanding >= 4) IncParam(ACHIEVEMENT::CEMETERY);

  // This reference is held across the UnlockAchievement calls, so nothing they reach may rebuild
  // the list.
  std::vector<Kelto_Achievement>& records = Records();
  for (int i = 0; i < kAchievementCount; ++i) {
    Kelto_Achievement& r = records[i];
    const auto a = static_cast<ACHIEVEMENT>(i);
    if (r.type == ACHIEVEMENT_TYPE::GAME) {
      // With threshold 10, 7 saved events and 2 from this level make 9, so the progress becomes
      // 90. Without new events the percentage is unchanged and UnlockAchievement refuses it.
      r.param += r.levelParam;
      if (r.progress < 100) UnlockAchievement(a, Percent(r.param, r.criticalParam));
    } else if (r.type == ACHIEVEMENT_TYPE::LEVEL && r.progress < 100) {
      // Only this level's events count here, so a weaker level cannot lower the best progress
      // reached before.
      UnlockAchievement(a, Percent(r.levelParam, r.criticalParam));
    }
    r.levelParam = 0;
    // Saved even when nothing was unlocked, since a GAME total may have grown after
    // UnlockAchievement stored the record or while it was already complete.
    r.Save();
  }
}

float Kelto_Progress::GetAchievementProgress(ACHIEVEMENT achievement) {
  const Kelto_Achievement* r = Record(achievement);
  return r ? static_cast<float>(r->progress) : 0.0f;
}

const std::string& Kelto_Progress::GetAchievementFileName(ACHIEVEMENT achievement) {
  // Static, so the reference returned for an unknown achievement stays valid after the call.
  static const std::string none;
  const int index = static_cast<int>(achievement);
  return index >= 0 && index < kAchievementCount ? _achievementFileName[index] : none;
}

void Kelto_Progress::PostFacebook(ACHIEVEMENT achievement) {
  if (Kelto_Achievement* r = Record(achievement)) {
    // The mark is independent of progress and is stored at once; an unknown achievement is
    // ignored.
    r->facebook = true;
    r->Save();
  }
}

void Kelto_Progress::PostTwitter(ACHIEVEMENT achievement) {
  if (Kelto_Achievement* r = Record(achievement)) {
    r->twitter = true;
    r->Save();
  }
}

bool Kelto_Progress::WasPostedFacebook(ACHIEVEMENT achievement) {
  const Kelto_Achievement* r = Record(achievement);
  return r && r->facebook;
}

bool Kelto_Progress::WasPostedTwitter(ACHIEVEMENT achievement) {
  const Kelto_Achievement* r = Record(achievement);
  return r && r->twitter;
}

void Kelto_Progress::Reset() {
  // Going through Records builds the list first if it is empty, so a reset before Init still
  // reaches the stored values of every achievement.
  for (Kelto_Achievement& r : Records()) {
    r.progress = 0;
    r.wasReported = false;
    r.facebook = false;
    r.twitter = false;
    r.Save();
  }
}
