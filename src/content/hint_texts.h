// The words of the battle's tutorial popups: the sixteen hint texts (by hint index, 0 to 15),
// the hint's button, and the temporary-upgrade offer's buttons and fighter names. They live in
// data/texts/hints.tsv and are read at the first use under a data root; a row the file lacks
// shows the placeholder text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/localized_text.h"

class HintTexts {
 public:
  HintTexts() = delete;

  static constexpr int kHintCount = 16;
  static constexpr int kFighterCount = 7;  // the upgradable fighters, SUNFLOWER to PEPPER

  // Hint `index` in the current language; empty for an index outside 0..15.
  static std::string Hint(int index);
  // The name of fighter `index` (an UPGRADE_ENTITY) in the current language; empty outside
  // 0..6.
  static std::string Fighter(int index);
  // The text with that id (one of the kinds below) in the current language.
  static std::string Get(std::string_view id);

  // The ids of the rows that are not hints or fighter names.
  static constexpr const char* kHintClose = "HINT_CLOSE";
  static constexpr const char* kTempTake = "TEMP_TAKE";
  static constexpr const char* kTempDecline = "TEMP_DECLINE";

  // The id of hint `index` ("HINT_0" ...) and of fighter `index`'s name ("FIGHTER_SUNFLOWER" ...).
  static std::string HintId(int index);
  static std::string FighterId(int index);

  // The ids hints.tsv must hold.
  static std::vector<std::string> TextIds();
  static constexpr const char* kFileName = "hints.tsv";
};
