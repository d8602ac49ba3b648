// The common ground of the economy tests: a test host (fake clock, memory store, temporary
// data folder, log capture), a fixed install id so that signatures are known in advance, and a
// restart that builds the in-memory stores again from the preference store.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"

inline constexpr const char* kTestInstallId = "0123456789abcdef0123456789abcdef";
inline constexpr engine::Ticks kTestNow = 638'400'000'000'000'000;

// A memory store that counts its flushes.
class CountingPrefStore final : public engine::PrefStore {
 public:
  explicit CountingPrefStore(std::map<std::string, Value> values = {}) {
    values_ = std::move(values);
  }
  bool Save() override {
    ++saves;
    return true;
  }
  int saves = 0;
};

class EconomyTest : public ::testing::Test {
 protected:
  EconomyTest() {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    std::ofstream(host.dataFolder() / "install_id") << kTestInstallId << "\n";
    host.clock().Set(kTestNow);
  }

  engine::FakeClock& clock() { return host.clock(); }
  engine::PrefStore& prefs() { return engine::Prefs(); }

  // As if the game started again over the same preference store.
  static void Restart() {
    Upgrade::Unload();
    Kelto_Progress::Reload();
  }

  // Restarts over a copy of the current values whose flushes are counted.
  CountingPrefStore& RestartCounting() {
    auto store = std::make_unique<CountingPrefStore>(engine::Prefs().values());
    CountingPrefStore& counting = *store;
    engine::SetPrefs(std::move(store));
    Restart();
    return counting;
  }

  engine::TestHost host;
};
