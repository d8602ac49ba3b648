/*
 * Drives the rewarded-video service from three buttons. `Tick` refreshes the captions each frame
 * from the readiness of `zoneId` alone, while `ShowAd` picks the placement and asks for the video
 * without checking readiness.
 */
#include "services/kiv_test.h"

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"

void KIV_Test::OnFirstFrame() {
  engine::Log("Start KIV_Test");
}

void KIV_Test::Tick() {
  const bool ready = engine::Services::Video().isReady(zoneId);
  // A caption whose text object is not there is skipped.
  for (const auto& ref : captions)
    if (engine::Text* t = ref.get()) t->text = ready ? "Show Ad" : "Waiting...";
}

void KIV_Test::ShowAd(int button) {
  // Any button number other than 0 and 1 falls to the default placement.
  const std::string placement = button == 0 ? zoneId : button == 1 ? zoneId2 : "defaultZone";
  // Like the sample it stands for, the show carries no result handler.
  engine::Services::Video().Show(placement, nullptr);
}

// `rewardQty` appears only in the log text; no coins are added here.
void KIV_Test::HandleShowResult(engine::VideoResult result) const {
  switch (result) {
    case engine::VideoResult::Finished:
      engine::Log("Video completed. User rewarded " + std::to_string(rewardQty) + " credits.");
      break;
    case engine::VideoResult::Skipped:
      engine::LogWarning("Video was skipped.");
      break;
    case engine::VideoResult::Failed:
      engine::LogError("Video failed to show.");
      break;
  }
}
