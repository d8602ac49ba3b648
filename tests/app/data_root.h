// A data root built in a scratch folder for the data-check tests: every level file the game has,
// filled in turn from the given level texts, the built-in star thresholds, the shipped store
// settings and copies of the shipped texts, art, figures and sounds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "battle/all_levels.h"
#include "battle/star_price_table.h"

// Writes the data root under `root`; level file i gets `levels[i % levels.size()]`.
inline void WriteDataRoot(const std::filesystem::path& root,
                          const std::vector<std::string>& levels) {
  const std::vector<std::string> paths = AllLevels::StandardPaths();
  for (size_t i = 0; i < paths.size(); ++i) {
    std::filesystem::create_directories((root / paths[i]).parent_path());
    WriteBytes(root / paths[i], levels[i % levels.size()]);
  }
  std::filesystem::create_directories(root / "settings");
  WriteBytes(root / "settings/stars.txt", StarPriceTable::BuiltInText());
  WriteBytes(root / "settings/store.json",
             ReadBytes(std::filesystem::path(MF_SOURCE_DATA_DIR) / "settings/store.json"));
  for (const char* folder : {"texts", "art", "figures", "sounds"})
    std::filesystem::copy(std::filesystem::path(MF_SOURCE_DATA_DIR) / folder, root / folder,
                          std::filesystem::copy_options::recursive);
}

// The same with every level file a copy of `level`.
inline void WriteDataRoot(const std::filesystem::path& root, const std::string& level) {
  WriteDataRoot(root, std::vector<std::string>{level});
}
