// A data root built in a scratch folder for the data-check tests: every level file the game has,
// filled in turn from the given level texts, the built-in star thresholds, the shipped store
// settings and copies of the shipped texts, art, figures and sounds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/scratch_folder.h"
#include "app/data_tools.h"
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

// Runs the data check over a data root whose level files are the named fixtures of
// tests/data/levels and then the given level texts, and expects it to pass without a word.
inline void ExpectDataCheckPasses(const std::vector<std::string>& fixtures,
                                  const std::vector<std::string>& texts = {}) {
  const std::filesystem::path levels = std::filesystem::path(MF_TEST_DATA_DIR) / "levels";
  std::vector<std::string> files;
  for (const std::string& fixture : fixtures) files.push_back(ReadBytes(levels / fixture));
  files.insert(files.end(), texts.begin(), texts.end());
  ScratchFolder root;
  WriteDataRoot(root.path(), files);
  std::ostringstream out, err;
  EXPECT_EQ(0, CheckDataCommand(root.path(), out, err)) << err.str();
  EXPECT_EQ("", err.str());
}
