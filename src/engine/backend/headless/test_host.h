// The host of the tests: a headless world with a fixed frame time, a seeded random source, a
// fake clock, an in-memory preference store, a temporary data folder (removed afterwards) and
// a capture of the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_host.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"

namespace engine {

class PrefStore;

struct TestHostOptions {
  float frameSeconds = 1.0f / 60.0f;
  std::uint32_t seed = 1;
  int screenWidth = 1920;
  int screenHeight = 1080;
};

class TestHost : public HeadlessHost {
 public:
  TestHost() : TestHost(TestHostOptions{}) {}
  explicit TestHost(const TestHostOptions& options);
  ~TestHost() override;

  FakeClock& clock() { return clock_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  LogCapture& log() { return log_; }
  const std::vector<std::string>& logLines() const { return log_.lines(); }

 private:
  FakeClock clock_;
  LogCapture log_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<PrefStore> previousPrefs_;
};

}  // namespace engine
