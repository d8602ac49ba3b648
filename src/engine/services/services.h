// The platform services in force for the run: alerts, rewarded video, the host
// application, HTTP and local notifications. Each starts as its desktop form on first use; the game
// installs its own forms at start-up and tests install fakes (and put the desktop forms back with
// `Reset`).
#pragma once

#include <memory>

#include "engine/services/alert_service.h"
#include "engine/services/host_activity.h"
#include "engine/services/http_service.h"
#include "engine/services/notification_service.h"
#include "engine/services/rewarded_video_service.h"

namespace engine {

class Services {
 public:
  static AlertService& Alerts();
  static RewardedVideoService& Video();
  static HostActivity& Host();
  static HttpService& Http();
  static NotificationService& Notifications();

  // Whether a form was installed or made (else the first use makes the desktop form).
  static bool hasAlerts() { return alerts_ != nullptr; }
  static bool hasVideo() { return video_ != nullptr; }
  static bool hasHost() { return host_ != nullptr; }
  static bool hasHttp() { return http_ != nullptr; }
  static bool hasNotifications() { return notifications_ != nullptr; }

  static void SetAlerts(std::unique_ptr<AlertService> service);
  static void SetVideo(std::unique_ptr<RewardedVideoService> service);
  static void SetHost(std::unique_ptr<HostActivity> service);
  static void SetHttp(std::unique_ptr<HttpService> service);
  static void SetNotifications(std::unique_ptr<NotificationService> service);
  // Back to the desktop forms.
  static void Reset();

 private:
  static inline std::unique_ptr<AlertService> alerts_;
  static inline std::unique_ptr<RewardedVideoService> video_;
  static inline std::unique_ptr<HostActivity> host_;
  static inline std::unique_ptr<HttpService> http_;
  static inline std::unique_ptr<NotificationService> notifications_;
};

}  // namespace engine
