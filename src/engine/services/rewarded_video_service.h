// The rewarded-video ad service as the game sees it: whether it works on this device, whether
// it is set up and has a video ready for a placement, and the showing of one, whose result
// (failed, skipped or finished) comes later on the main thread.
//
// The desktop form says honestly that there is no service (`DesktopRewardedVideo`); tests use
// a scripted fake that plays, skips and fails videos on command.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class VideoResult : int { Failed = 0, Skipped = 1, Finished = 2 };

class RewardedVideoService {
 public:
  using ResultHandler = std::function<void(VideoResult)>;

  virtual ~RewardedVideoService() = default;
  virtual bool isSupported() const = 0;
  virtual bool isInitialized() const = 0;
  virtual bool isReady(const std::string& placement) const = 0;
  // Shows a video of the placement; `onResult` hears how it went.
  virtual void Show(const std::string& placement, ResultHandler onResult) = 0;
};

// No rewarded videos on the desktop: the service is not there, never ready, and a show fails.
class DesktopRewardedVideo : public RewardedVideoService {
 public:
  bool isSupported() const override { return false; }
  bool isInitialized() const override { return false; }
  bool isReady(const std::string&) const override { return false; }
  void Show(const std::string&, ResultHandler onResult) override {
    if (onResult) onResult(VideoResult::Failed);
  }
};

}  // namespace engine
