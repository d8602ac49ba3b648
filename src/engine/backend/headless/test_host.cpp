#include "engine/backend/headless/test_host.h"

#include <cstdlib>
#include <system_error>

#include "engine/device/random.h"
#include "engine/render/screen.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"

namespace engine {

TestHost::TestHost(const TestHostOptions& options) : HeadlessHost(options.frameSeconds) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "marrowfall-test-XXXXXX").string();
  if (mkdtemp(pattern.data())) dataFolder_ = pattern;
  SetPersistentDataPath(dataFolder_);
  SetClock(&clock_);
  Random::InitState(options.seed);
  Screen::SetSize(options.screenWidth, options.screenHeight);
  previousPrefs_ = SetPrefs(std::make_unique<MemoryPrefStore>());
#ifdef MF_SOURCE_DATA_DIR
  SetDataRoot(MF_SOURCE_DATA_DIR);
#endif
}

TestHost::~TestHost() {
  // Removal hooks still see the test's clock, store and folder.
  world().UnloadAll();
  SetClock(nullptr);
  SetPrefs(std::move(previousPrefs_));
  std::error_code ignored;
  if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

}  // namespace engine
