// The comics' own words: the caption of each panel of the intro and final comics, the skip
// button and loading label, the credits (lines split at "\n"), and the connector's notice that
// the game plays offline. They live in data/texts/comics.tsv, read once at the first use; a row
// the file lacks shows the placeholder text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class COMIC_TEXT : int {
  INTRO_1,
  INTRO_2,
  INTRO_3,
  INTRO_4,
  FINAL_1,
  FINAL_2,
  FINAL_3,
  SKIP,
  LOADING,
  CREDITS,
  OFFLINE,
  ALL
};

class ComicTexts {
 public:
  ComicTexts() = delete;
  static constexpr const char* kFileName = "comics.tsv";

  // The text in the current language.
  static const std::string& Get(COMIC_TEXT id);
  // The id of every row of the file, in order.
  static std::vector<std::string> FileIds();
};
