// The texts of the 32 achievements: for each a caption, the task and the text shown once it is
// done, in the ten languages, plus an icon number. The achievements screens pick a row by its
// ACHIEVEMENT value and the text of the current language, and split it at its line feeds into
// five lines: 0 the caption, 1 and 2 the task, 3 and 4 the done text (2 and 4 may be empty).
//
// The texts live in data/texts/achievements.tsv (one row per achievement, one column per
// language) and are read at the first use of `list`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/language.h"
#include "economy/achievement.h"

class TextFile;

class AchievementDesc {
 public:
  static constexpr int kLineCount = 5;
  static constexpr const char* kFileName = "achievements.tsv";

  AchievementDesc() = default;
  // The ten texts in LANGUAGE order.
  AchievementDesc(int iconIndex, std::string english, std::string german, std::string french,
                  std::string spanish, std::string italian, std::string russian,
                  std::string chinese, std::string korean, std::string japanese,
                  std::string chinese_2);
  // Nine texts: CHINESE_2 takes the CHINESE text.
  AchievementDesc(int iconIndex, std::string english, std::string german, std::string french,
                  std::string spanish, std::string italian, std::string russian,
                  std::string chinese, std::string korean, std::string japanese);
  // Six texts: the four Asian languages take the English text.
  AchievementDesc(int iconIndex, std::string english, std::string german, std::string french,
                  std::string spanish, std::string italian, std::string russian);

  // The text in `language`; empty for a value outside the ten.
  const std::string& In(LANGUAGE language) const;

  int iconIndex = 0;
  std::array<std::string, kLanguageCount> description;

  // The rows by ACHIEVEMENT value, read from the data root at first use.
  static const std::array<AchievementDesc, kAchievementCount>& list();
  // Forgets the rows read, so the next use reads the file again as a new process would.
  static void Unload();
  // The rows from a read texts file. A missing row or a text without exactly five lines is
  // reported in `errors` (file, line, achievement, language); the row then shows a placeholder
  // caption, and a text is cut or padded to five lines, so a screen never lacks a line.
  static std::array<AchievementDesc, kAchievementCount> FromFile(const TextFile& file,
                                                                 std::vector<std::string>& errors);
};
