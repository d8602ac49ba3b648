// The platform services in force for the run: alerts, rewarded video and the host
// application. Each starts as its desktop form on first use; the game installs its own forms
// at start-up and tests install fakes (and put the desktop forms back with `Reset`).
#pragma once

#include <memory>

#include "engine/services/alert_service.h"
#include "engine/services/host_activity.h"
#include "engine/services/rewarded_video_service.h"

namespace engine {

class Services {
 public:
  static AlertService& Alerts();
  static RewardedVideoService& Video();
  static HostActivity& Host();

  // Whether a form was installed or made (else the first use makes the desktop form).
  static bool hasAlerts() { return alerts_ != nullptr; }
  static bool hasVideo() { return video_ != nullptr; }
  static bool hasHost() { return host_ != nullptr; }

  static void SetAlerts(std::unique_ptr<AlertService> service);
  static void SetVideo(std::unique_ptr<RewardedVideoService> service);
  static void SetHost(std::unique_ptr<HostActivity> service);
  // Back to the desktop forms.
  static void Reset();

 private:
  static inline std::unique_ptr<AlertService> alerts_;
  static inline std::unique_ptr<RewardedVideoService> video_;
  static inline std::unique_ptr<HostActivity> host_;
};

}  // namespace engine
