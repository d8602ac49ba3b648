/*
 * Holds one owned instance per service in a static slot, which a getter fills with the desktop
 * form when it is empty and a setter or Reset replaces or empties, so a reference handed out
 * earlier must not be used after such a call.
 */
#include "engine/services/services.h"

#include <utility>

#include "engine/services/canvas_alert_service.h"

namespace engine {

AlertService& Services::Alerts() {
  if (!alerts_) alerts_ = std::make_unique<CanvasAlertService>();
  return *alerts_;
}

RewardedVideoService& Services::Video() {
  if (!video_) video_ = std::make_unique<DesktopRewardedVideo>();
  return *video_;
}

HostActivity& Services::Host() {
  if (!host_) host_ = std::make_unique<DesktopHostActivity>();
  return *host_;
}

HttpService& Services::Http() {
  if (!http_) http_ = std::make_unique<CurlHttpService>();
  return *http_;
}

NotificationService& Services::Notifications() {
  if (!notifications_) notifications_ = std::make_unique<DesktopNotifications>();
  return *notifications_;
}

// A null service leaves the slot empty, so the next Notifications() makes the desktop form.
void Services::SetNotifications(std::unique_ptr<NotificationService> service) {
  notifications_ = std::move(service);
}

void Services::SetHttp(std::unique_ptr<HttpService> service) {
  http_ = std::move(service);
}

void Services::SetAlerts(std::unique_ptr<AlertService> service) {
  alerts_ = std::move(service);
}

void Services::SetVideo(std::unique_ptr<RewardedVideoService> service) {
  video_ = std::move(service);
}

void Services::SetHost(std::unique_ptr<HostActivity> service) {
  host_ = std::move(service);
}

// Makes nothing itself: the next getter call does.
void Services::Reset() {
  alerts_.reset();
  video_.reset();
  host_.reset();
  http_.reset();
  notifications_.reset();
}

}  // namespace engine
