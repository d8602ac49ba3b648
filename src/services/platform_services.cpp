#include "services/platform_services.h"

#include <memory>

#include "battle/single_touch_input_module.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/services/canvas_alert_service.h"
#include "engine/services/services.h"
#include "services/ad_manager.h"
#include "services/kiv_adv.h"
#include "services/tq_alerts.h"

ADManager& PlatformServices::Install(engine::World& world) {
  if (!engine::Services::hasAlerts()) {
    engine::Services::SetAlerts(
        std::make_unique<engine::CanvasAlertService>([](engine::Object& under) {
          engine::Object& events = under.world().CreateObject("AlertEventSystem", &under);
          events.AddComponent<engine::EventSystem>();
          events.AddComponent<SingleTouchInputModule>();
        }));
  }
  if (ADManager* bridge = ADManager::_instance.get()) return *bridge;
  ADManager& bridge = ADManager::Install(world);
  bridge.object().AddComponent<KIV_ADV>();
  bridge.object().AddComponent<TQAlerts>();
  return bridge;
}
