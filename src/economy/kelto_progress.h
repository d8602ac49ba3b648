// The player's progress through the levels, the adaptive difficulty and the achievements.
//
// `Kelto_Progress` is a static store over the preference store. Points: the best points of
// every level (a level with a stored 0 was played and never won), their running total and the
// stars that follow from them; nothing is cached, and every change is written and flushed at
// once. Difficulty: a value from 0 to 2 decided before each attempt at a level not yet won,
// from the losses on it and how the two previous counted levels went, and stored at every level
// end. Achievements: 32 records whose events the battle counts during a level and which a won
// level folds into their progress; the reached ones queue for the new-achievement window.
//
// The battle's state is not read here: the operations about the current level take its level
// id (location x 30 + level; the intro -31) and, at a level's end, what the battle saw.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/boss_type.h"
#include "economy/achievement.h"
#include "economy/kelto_achievement.h"

// What the battle tells the achievements at a level's end.
struct LevelEndFacts {
  int levelId = 0;                       // the level that ended
  BOSS_TYPE bossType = BOSS_TYPE::NONE;  // the level file's boss kind
  int bagsHealth = 0;                    // total health of both bags, 0 to 6
  int platesStanding = 0;                // gravestones standing in the field
};

class Kelto_Progress {
 public:
  Kelto_Progress() = delete;

  static inline const std::string PREFIX_KEY = "kt_kelto_";
  static const std::array<std::string, kAchievementCount> _achievementFileName;
  // False during the first run of the game on this device.
  static inline bool showMoPub = true;
  // Achievements reached and not yet shown, in the order they were reached.
  static inline std::vector<ACHIEVEMENT> newAchievements;
  // A bag was hit in the current level.
  static inline bool wasFertilizerDamage = false;

  // Start-up: builds the achievement records and notes whether this is the first run.
  static void Init();

  // --- Points and stars.
  static bool WasPlayed(int location, int level);
  // Marks a level played (0 points) unless it has points already.
  static void SetPlayed(int location, int level);
  static int GetPoints();
  static int GetLevelPoints(int location, int level);
  static int GetLevelPoints(int levelId);
  static int GetLevelStars(int location, int level);
  static int GetLocationStars(int location);
  // Stars over locations 0 to 2.
  static int GetStarCount();
  // Stores `value` as the level's best when it beats it; true when it did.
  static bool AddPoints(int levelId, int value);
  static void ReportAndSave();

  // --- Difficulty.
  // Decides the difficulty for an attempt at `levelId`; kept in memory until the level ends.
  static void CalculateComplexity(int levelId);
  // Records the level's result and bag hits and stores the difficulty. Not for the intro.
  static void SaveComplexityStatistic(int levelId, bool win, int bags);
  // The difficulty the enemies of `levelId` use: 0 on the ignored levels.
  static int complexity(int levelId);

  // --- Achievements.
  static void IncParam(ACHIEVEMENT achievement);
  static void ResetParam(ACHIEVEMENT achievement);
  static void ResetParamAll();
  // Not for the intro. On a win reaches the level's boss and bag achievements and folds every
  // level count into the progress; a loss leaves everything to the next level start.
  static void EndLevel(bool win, int points, const LevelEndFacts& level);
  static bool UnlockAchievement(ACHIEVEMENT achievement, float progress);
  static bool UnlockAchievement(ACHIEVEMENT achievement);
  static float GetAchievementProgress(ACHIEVEMENT achievement);
  static const std::string& GetAchievementFileName(ACHIEVEMENT achievement);
  static void PostFacebook(ACHIEVEMENT achievement);
  static void PostTwitter(ACHIEVEMENT achievement);
  static bool WasPostedFacebook(ACHIEVEMENT achievement);
  static bool WasPostedTwitter(ACHIEVEMENT achievement);
  // Every record back to no progress, not posted; saved.
  static void Reset();
  // The record of an achievement; none for NO, ALL or a value outside the 32.
  static const Kelto_Achievement* GetAchievement(ACHIEVEMENT achievement);

  // Rebuilds the records and the difficulty from the preference store and empties the queue:
  // for a store that was emptied underneath (the progress reset).
  static void Reload();
  // Drops the records and the difficulty held in memory and empties the queue; the next use
  // builds them again from the preference store, as a new process would.
  static void Unload();

 private:
  static std::vector<Kelto_Achievement>& Records();
  static Kelto_Achievement* Record(ACHIEVEMENT achievement);
  static void BuildAchievements();

  static inline std::vector<Kelto_Achievement> _achievements;
  static inline int _complexity = 0;
};
