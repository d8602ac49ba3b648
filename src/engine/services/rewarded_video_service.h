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
// With `simulated` (a test setting) it is there and always ready, and a video is a labelled
// stand-in: an alert "模拟视频（测试）" whose buttons skip it or watch it to the end.
class DesktopRewardedVideo : public RewardedVideoService {
 public:
  explicit DesktopRewardedVideo(bool simulated = false) : simulated_(simulated) {}
  bool isSupported() const override { return simulated_; }
  bool isInitialized() const override { return simulated_; }
  bool isReady(const std::string&) const override { return simulated_; }
  void Show(const std::string& placement, ResultHandler onResult) override;

 private:
  bool simulated_;
};

}  // namespace engine
