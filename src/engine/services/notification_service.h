// Local notifications: shown by the system while the game is away (in the background), each
// scheduled a number of seconds from now and known by the id it is given, cancelled one by one
// or all at once.
//
// The desktop form (`DesktopNotifications`) keeps the schedule while the game runs and, when
// one falls due, hands it to the desktop's notification service through `notify-send`
// (libnotify) when that program is installed: started directly (no shell), with fixed
// arguments and the texts as separate arguments. Without it nothing is shown. Tests use
// `RecordingNotifications`, which only records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // Schedules a notification `seconds` from now; answers its id.
  virtual int Schedule(std::int64_t seconds, const std::string& title, const std::string& subtitle,
                       const std::string& ticker, const std::string& extra) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // Delivers what fell due (the desktop form); `now` counts real seconds.
  virtual void Poll(double /*now*/) {}
};

// What a notification service was asked, for tests and for the desktop form's schedule.
struct ScheduledNotification {
  int id = 0;
  std::int64_t seconds = 0;
  std::string title, subtitle, ticker, extra;
};

class RecordingNotifications : public NotificationService {
 public:
  int Schedule(std::int64_t seconds, const std::string& title, const std::string& subtitle,
               const std::string& ticker, const std::string& extra) override;
  void Cancel(int id) override;
  void CancelAll() override;

  // Scheduled and not cancelled, in the order scheduled.
  std::vector<ScheduledNotification> scheduled;
  std::vector<int> cancelled;
  int cancelAllCount = 0;
  int nextId = 1;
};

class DesktopNotifications : public NotificationService {
 public:
  // `program`: the full path of notify-send; empty looks in the usual places.
  explicit DesktopNotifications(std::string program = {});
  ~DesktopNotifications() override;

  int Schedule(std::int64_t seconds, const std::string& title, const std::string& subtitle,
               const std::string& ticker, const std::string& extra) override;
  void Cancel(int id) override;
  void CancelAll() override;
  void Poll(double now) override;

  // Whether a notification program was found.
  bool available() const { return !program_.empty(); }

 private:
  struct Due {
    ScheduledNotification notice;
    double at = -1;  // real seconds; set at the first poll after scheduling
  };
  void Deliver(const ScheduledNotification& notice);
  std::string program_;
  std::vector<Due> due_;
  std::vector<int> children_;
  int nextId_ = 1;
};

}  // namespace engine
