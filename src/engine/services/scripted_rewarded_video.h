// The rewarded-video service of tests: ready or not as the test sets it, it keeps every shown
// video and answers them on command, also late and more than once, as a real service might.
#pragma once

#include <string>
#include <vector>

#include "engine/services/rewarded_video_service.h"

namespace engine {

class ScriptedRewardedVideo : public RewardedVideoService {
 public:
  bool ready = true;

  bool isSupported() const override { return true; }
  bool isInitialized() const override { return true; }
  bool isReady(const std::string&) const override { return ready; }
  void Show(const std::string& placement, ResultHandler onResult) override {
    shown_.push_back({placement, std::move(onResult)});
  }

  // Sends `result` for the shown video `index` (the latest when -1); false when there is none.
  bool Answer(VideoResult result, int index = -1) {
    if (shown_.empty()) return false;
    const size_t at = index < 0 ? shown_.size() - 1 : static_cast<size_t>(index);
    if (at >= shown_.size()) return false;
    if (shown_[at].onResult) shown_[at].onResult(result);
    return true;
  }
  int shownCount() const { return static_cast<int>(shown_.size()); }
  const std::string& placement(int index) const { return shown_.at(index).placement; }

 private:
  struct Shown {
    std::string placement;
    ResultHandler onResult;
  };
  std::vector<Shown> shown_;
};

}  // namespace engine
