// The common ground of the platform-service tests: a test host (memory store, log capture),
// recording and scripted fakes of the alert, video and host services, and the reset of every
// static store the services keep (alerts, the dispatcher's counts, the exit handler, the
// wallet).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/services/recording_alert_service.h"
#include "engine/services/scripted_host_activity.h"
#include "engine/services/scripted_rewarded_video.h"
#include "engine/services/services.h"
#include "engine/storage/paths.h"
#include "services/ad_manager.h"
#include "services/kiv_adv.h"
#include "services/tq_alerts.h"

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    ResetStores();
    auto alerts = std::make_unique<engine::RecordingAlertService>();
    auto video = std::make_unique<engine::ScriptedRewardedVideo>();
    auto host = std::make_unique<engine::ScriptedHostActivity>();
    this->alerts = alerts.get();
    this->video = video.get();
    this->hostActivity = host.get();
    engine::Services::SetAlerts(std::move(alerts));
    engine::Services::SetVideo(std::move(video));
    engine::Services::SetHost(std::move(host));
  }
  void TearDown() override {
    host.world().UnloadAll();
    ResetStores();
    engine::Services::Reset();
  }
  static void ResetStores() {
    TQAlerts::Reset();
    KIV_ADV::Reset();
    ADManager::SetExitHandler(nullptr);
    Upgrade::Unload();
  }
  bool Logged(const std::string& line) const {
    const auto& lines = host.logLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  engine::TestHost host;
  engine::RecordingAlertService* alerts = nullptr;
  engine::ScriptedRewardedVideo* video = nullptr;
  engine::ScriptedHostActivity* hostActivity = nullptr;
};
