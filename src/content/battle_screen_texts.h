// The battle screens' own words that the interface table (TEXT_ID) has no row for: the
// captions of the pause, continue and end screens' buttons and the message of a level that
// cannot be played. They live in data/texts/battle_screens.tsv and are read once, at the first
// use; a row the file lacks shows the placeholder text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class BATTLE_TEXT : int {
  RESUME,
  RESTART,
  TO_MAP,
  NEXT,
  SHOP,
  FREE_COINS,
  SOUND,
  NEW_BEST,
  COINS,
  CONTINUE_PRICE,
  GIVE_UP,
  LIVES,
  LEVEL_BROKEN,
  LEVEL_BROKEN_HINT,
  ALL
};

class BattleScreenTexts {
 public:
  BattleScreenTexts() = delete;
  static constexpr const char* kFileName = "battle_screens.tsv";

  // The text in the current language.
  static const std::string& Get(BATTLE_TEXT id);
  // The id of every row of the file, in order.
  static std::vector<std::string> FileIds();
};
