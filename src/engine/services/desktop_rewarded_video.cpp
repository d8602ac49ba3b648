/*
 * Answers a video request with a failure inside the call, unless the simulation is on and no alert
 * is up; then an alert's clicked text decides the result.
 */
#include <optional>
#include <utility>

#include "engine/services/rewarded_video_service.h"
#include "engine/services/services.h"

namespace engine {

void DesktopRewardedVideo::Show(const std::string&, ResultHandler onResult) {
  if (!simulated_ || Services::Alerts().showing()) {
    if (onResult) onResult(VideoResult::Failed);
    return;
  }
  Services::Alerts().ShowAlert(
      {"模拟视频（测试）", "这不是真正的视频。", "跳过", "看完"},
      [onResult = std::move(onResult)](std::optional<std::string> clicked) {
        if (!onResult) return;
        // The other button and a dismissal, which brings no text, both count as skipped.
        onResult(clicked && *clicked == "看完" ? VideoResult::Finished : VideoResult::Skipped);
      });
}

}  // namespace engine
