// The briefings of every level: a grid of 4 locations by 30 levels, one briefing per cell,
// built once at the first use. The texts come from data/texts/briefings.tsv and the captions,
// which are fixed by the kind of picture on the desk, from data/texts/briefing_captions.tsv;
// the grid below says which level shows which text. Location 3 lies beyond the map: its first
// level has a lecture without words and the others have no lecture.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/briefing.h"
#include "content/localized_text.h"

class AllBriefing {
 public:
  AllBriefing() = delete;

  static constexpr int kLocations = 4;
  static constexpr int kLevels = 30;
  using Grid = std::array<std::array<Briefing, kLevels>, kLocations>;

  // The grid: list()[location][level].
  static const Grid& list();
  // Forgets the briefings and captions read, so the next use reads them again as a new process
  // would.
  static void Unload();
  // The briefing of level id n (location * 30 + level); an empty briefing for an id outside
  // 0..119 (the intro level has none).
  static const Briefing& Get(int levelId);

  // The caption a desk object carries, in the ten languages; empty for a desk object that
  // has no caption of its own.
  static LocalizedText CaptionFor(DESK_OBJECT deskObject);
  // The id of that caption in the captions file; empty when it has none.
  static std::string CaptionIdFor(DESK_OBJECT deskObject);

  // The ids the two text files must hold.
  static std::vector<std::string> TextIds();
  static std::vector<std::string> CaptionIds();
  static constexpr const char* kTextFileName = "briefings.tsv";
  static constexpr const char* kCaptionFileName = "briefing_captions.tsv";

  // Kept with the grid; nothing reads them.
  static inline int currentLocation = 0;
  static inline int currentBriefing = 0;
};
