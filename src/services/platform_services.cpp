/*
 * Fills the service slots that are still empty, then builds the object that carries the bridge.
 * `Install` goes from the simulated services to the alerts, the `RequestsServer` and last the
 * bridge with its two companion components.
 */
#include "services/platform_services.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "battle/single_touch_input_module.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/services/canvas_alert_service.h"
#include "engine/services/services.h"
#include "services/ad_manager.h"
#include "services/kiv_adv.h"
#include "services/requests_server.h"
#include "services/tq_alerts.h"

bool PlatformServices::SimulatedAds() {
  const char* value = std::getenv(kSimulatedAdsVariable);
  // Only the exact text "1" turns the setting on; unset, "0" or "true" leave it off.
  return value && std::string_view(value) == "1";
}

ADManager& PlatformServices::Install(engine::World& world) {
  if (SimulatedAds()) {
    // Installed before anything asks for them; a test's fakes are kept.
    if (!engine::Services::hasVideo())
      engine::Services::SetVideo(std::make_unique<engine::DesktopRewardedVideo>(true));
    if (!engine::Services::hasHost())
      engine::Services::SetHost(std::make_unique<engine::DesktopHostActivity>(true));
  }
  // The alert service gets a function that builds an event system as a child of the object it is
  // given, with the game's own input module.
  if (!engine::Services::hasAlerts()) {
    engine::Services::SetAlerts(
        std::make_unique<engine::CanvasAlertService>([](engine::Object& under) {
          engine::Object& events = under.world().CreateObject("AlertEventSystem", &under);
          events.AddComponent<engine::EventSystem>();
          events.AddComponent<SingleTouchInputModule>();
        }));
  }
  // The connector lives from start-up: it clears the notifications an earlier run left.
  RequestsServer::Instance();
  // An existing bridge is returned before the components are added, so a second call does not
  // attach another `KIV_ADV` or `TQAlerts`.
  if (ADManager* bridge = ADManager::_instance.get()) return *bridge;
  ADManager& bridge = ADManager::Install(world);
  bridge.object().AddComponent<KIV_ADV>();
  bridge.object().AddComponent<TQAlerts>();
  return bridge;
}
