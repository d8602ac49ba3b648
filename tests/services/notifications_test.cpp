// The local notifications with a fake clock and a recording service: what a pause schedules
// (full lives when lives are missing, and the five reminders), that a second pause adds
// nothing, that coming back or starting the game clears them all, quitting as a pause, and how
// the stored ids are read.
#include <gtest/gtest.h>

#include <memory>

#include "battle/const.h"
#include "economy/upgrade.h"
#include "engine/backend/headless/test_host.h"
#include "engine/services/notification_service.h"
#include "engine/services/services.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "services/requests_server.h"

namespace {

class Notifications : public testing::Test {
 protected:
  void SetUp() override {
    engine::SetDataRoot(MF_SOURCE_DATA_DIR);
    auto fake = std::make_unique<engine::RecordingNotifications>();
    service = fake.get();
    engine::Services::SetNotifications(std::move(fake));
  }
  void TearDown() override { host.world().UnloadAll(); }
  RequestsServer& Server() { return *RequestsServer::Instance(); }
  std::vector<std::int64_t> Delays() const {
    std::vector<std::int64_t> out;
    for (const auto& n : service->scheduled) out.push_back(n.seconds);
    return out;
  }
  engine::TestHost host;
  engine::RecordingNotifications* service = nullptr;
};

constexpr std::int64_t kDay = 86400;

}  // namespace

struct PauseCase {
  const char* name;
  int spent;  // lives spent before the pause
  std::vector<std::int64_t> delays;
};

class NotificationSchedule : public Notifications, public testing::WithParamInterface<PauseCase> {};

TEST_P(NotificationSchedule, APauseSchedulesTheFullLivesAndTheReminders) {
  const PauseCase& c = GetParam();
  RequestsServer& s = Server();
  for (int i = 0; i < c.spent; ++i) Upgrade::SpendLife();
  s.OnAppPause(true);
  EXPECT_EQ(c.delays, Delays());
  for (const auto& n : service->scheduled) {
    EXPECT_EQ("Marrowfall", n.title);
    EXPECT_EQ(n.subtitle, n.ticker);
    EXPECT_FALSE(n.subtitle.empty());
  }
  const bool life = c.spent > 0;
  EXPECT_EQ(life, RequestsServer::StoredLifeId().has_value());
  ASSERT_TRUE(RequestsServer::StoredIds().has_value());
  EXPECT_EQ(5u, RequestsServer::StoredIds()->size());
  EXPECT_EQ(service->scheduled.back().id, RequestsServer::StoredIds()->back());
  // A second pause without coming back adds nothing.
  s.OnAppPause(true);
  EXPECT_EQ(c.delays.size(), service->scheduled.size());
}

INSTANTIATE_TEST_SUITE_P(
    Lives, NotificationSchedule,
    testing::Values(
        PauseCase{"full", 0, {kDay, 3 * kDay, 7 * kDay, 15 * kDay, 30 * kDay}},
        // Two lives missing refill in 2 x 40 minutes.
        PauseCase{"two_missing", 2, {2 * 40 * 60, kDay, 3 * kDay, 7 * kDay, 15 * kDay, 30 * kDay}}),
    [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

TEST_F(Notifications, ComingBackCancelsEveryNotificationAndClearsTheKeys) {
  RequestsServer& s = Server();
  Upgrade::SpendLife();
  s.OnAppQuit();  // quitting schedules as a pause does
  ASSERT_EQ(6u, service->scheduled.size());
  s.OnAppPause(false);
  EXPECT_TRUE(service->scheduled.empty());
  EXPECT_EQ(6u, service->cancelled.size());
  EXPECT_FALSE(engine::Prefs().HasKey(RequestsServer::kLifeNotifyKey));
  EXPECT_FALSE(engine::Prefs().HasKey(RequestsServer::kNotifyKey));
}

TEST_F(Notifications, StartUpClearsWhatAnEarlierRunLeft) {
  engine::Prefs().SetInt(RequestsServer::kLifeNotifyKey, 7);
  engine::Prefs().SetString(RequestsServer::kNotifyKey, "8|9");
  const int before = service->cancelAllCount;
  Server();
  EXPECT_EQ((std::vector<int>{7, 8, 9}), service->cancelled);
  EXPECT_EQ(before + 1, service->cancelAllCount);
  EXPECT_FALSE(engine::Prefs().HasKey(RequestsServer::kNotifyKey));
}

TEST_F(Notifications, StoredIdsSkipEmptyAndBrokenPieces) {
  EXPECT_FALSE(RequestsServer::StoredIds().has_value());
  engine::Prefs().SetString(RequestsServer::kNotifyKey, "3||4|x|5");
  EXPECT_EQ((std::vector<int>{3, 4, 5}), *RequestsServer::StoredIds());
}
