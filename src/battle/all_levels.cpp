/*
 * Turns location and level numbers into level file paths and a path into a parsed GameLevel. The
 * constructor fills the path lists from StandardPath; LevelPath picks from those lists, and
 * ReadLevel takes its answer, checks the file on disk and hands the text to GameLevel::Parse. The
 * lists are public, so a path replaced in them is the one ReadLevel opens, while the static
 * methods go on computing the standard names.
 */
#include "battle/all_levels.h"

#include <cstdio>
#include <filesystem>

#include "battle/level_limits.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/paths.h"

AllLevels::AllLevels() {
  introLevel = StandardPath(-1, -1);
  std::vector<std::string>* lists[] = {&location1, &location2, &location3, &location4};
  for (int location = 0; location < kLocationCount; ++location) {
    for (int level = 0; level < kLevelsPerLocation; ++level) {
      lists[location]->push_back(StandardPath(location, level));
    }
  }
}

// The pointer leads into this object, so it must not be used after the AllLevels is gone.
const std::vector<std::string>* AllLevels::Item(int index) const {
  switch (index) {
    case 0:
      return &location1;
    case 1:
      return &location2;
    case 2:
      return &location3;
    case 3:
      return &location4;
    default:
      return nullptr;
  }
}

// The level number is tested first, so a negative one gives the intro whatever the location is.
// This test also keeps a negative index away from the list access below.
std::optional<std::string> AllLevels::LevelPath(int locationNumber, int levelNumber) const {
  if (levelNumber < 0) return introLevel;
  const std::vector<std::string>* list = Item(locationNumber);
  if (list == nullptr || levelNumber >= static_cast<int>(list->size())) return std::nullopt;
  return (*list)[levelNumber];
}

std::variant<GameLevel, DataError> AllLevels::ReadLevel(int locationNumber, int levelNumber,
                                                        const LevelChecks& checks) const {
  std::optional<std::string> path = LevelPath(locationNumber, levelNumber);
  if (!path) {
    return DataError{"levels", 0, "",
                     "no level " + std::to_string(levelNumber) + " in location " +
                         std::to_string(locationNumber)};
  }
  // The size is looked at before reading, so that a huge file (or a device put in its place)
  // is refused without being read.
  std::error_code code;
  // When *path is absolute, the / operator drops the data root and yields *path alone.
  const std::filesystem::path file = engine::DataRoot() / *path;
  // A missing file passes this test on purpose and is reported by the read below as missing.
  if (std::filesystem::exists(file, code) && !std::filesystem::is_regular_file(file, code))
    return DataError{*path, 0, "", "the level file is not a regular file"};
  // On failure file_size sets code and returns the largest uintmax_t value, so code has to be
  // tested before size; otherwise a missing file would be reported as too big.
  const std::uintmax_t size = std::filesystem::file_size(file, code);
  if (!code && size > LevelLimits::kMaxFileBytes) {
    return DataError{*path, 0, "",
                     "the level file holds " + std::to_string(size) +
                         " bytes; a level file holds at most " +
                         std::to_string(LevelLimits::kMaxFileBytes)};
  }
  // An absolute path is a level file a developer plays in place of the game's own (the headless
  // battle's --level-file); the game's own paths stay inside the data folder.
  std::optional<std::string> text = std::filesystem::path(*path).is_absolute()
                                        ? engine::ReadWholeFile(file, nullptr)
                                        : engine::ReadTextResource(*path);
  if (!text) return DataError{*path, 0, "", "the level file is missing or cannot be read"};
  return GameLevel::Parse(*text, *path, checks);
}

std::string AllLevels::StandardPath(int locationNumber, int levelNumber) {
  if (levelNumber < 0) return "levels/intro.txt";
  // Two ints of full width still fit in 64 characters. Location 1, level 5 gives
  // "levels/location2/level_05.txt".
  char name[64];
  std::snprintf(name, sizeof name, "levels/location%d/level_%02d.txt", locationNumber + 1,
                levelNumber);
  return name;
}

std::string AllLevels::StandardPathOf(int levelId) {
  // Id 65 splits into location 2 and level 5. Division truncates towards zero, so ids -29 to -1
  // leave a negative remainder, or location 0 with a negative level, and StandardPath answers the
  // intro for them too.
  if (levelId < -29) return StandardPath(-1, -1);
  return StandardPath(levelId / kLevelsPerLocation, levelId % kLevelsPerLocation);
}

std::vector<int> AllLevels::WrittenLevelIds(const std::filesystem::path& dataRoot) {
  std::vector<int> ids;
  std::error_code code;
  // The error_code form of exists does not throw; a path that cannot be examined counts as not
  // written.
  if (std::filesystem::exists(dataRoot / StandardPath(-1, -1), code)) ids.push_back(-31);
  for (int id = 0; id < kLocationCount * kLevelsPerLocation; ++id)
    if (std::filesystem::exists(dataRoot / StandardPathOf(id), code)) ids.push_back(id);
  return ids;
}

std::vector<std::string> AllLevels::StandardPaths() {
  std::vector<std::string> paths{StandardPath(-1, -1)};
  for (int location = 0; location < kLocationCount; ++location) {
    for (int level = 0; level < kLevelsPerLocation; ++level) {
      paths.push_back(StandardPath(location, level));
    }
  }
  return paths;
}
