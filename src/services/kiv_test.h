// A developer's check of the rewarded-video service: three buttons that show a video of
// placement `zoneId`, of `zoneId2` and of the default placement, captioned "Show Ad" while
// `zoneId` is ready and "Waiting..." otherwise. `HandleShowResult` logs how a video went.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/services/rewarded_video_service.h"

namespace engine {
class Text;
}

class KIV_Test : public engine::Component {
 public:
  std::string zoneId = "rewardedVideo";
  std::string zoneId2 = "video";
  int rewardQty = 250;
  std::array<engine::Ref<engine::Text>, 3> captions;

  void OnFirstFrame() override;
  void Tick() override;
  // Shows a video: 0 `zoneId`, 1 `zoneId2`, 2 the default placement.
  void ShowAd(int button);
  void HandleShowResult(engine::VideoResult result) const;
};
