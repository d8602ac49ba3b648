/*
 * Holds two forms of the notification schedule: one records what it is asked, the other queues
 * notices and starts a notifier program for those that fall due. Ids count up and are not reused
 * after a cancel. In the second form Schedule only queues; Poll starts a notice's clock, sends it
 * out and collects ended child processes.
 */
#include "engine/services/notification_service.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace engine {

int RecordingNotifications::Schedule(std::int64_t seconds, const std::string& title,
                                     const std::string& subtitle, const std::string& ticker,
                                     const std::string& extra) {
  const int id = nextId++;
  scheduled.push_back({id, seconds, title, subtitle, ticker, extra});
  return id;
}

void RecordingNotifications::Cancel(int id) {
  // Recorded even when nothing is scheduled under this id.
  cancelled.push_back(id);
  std::erase_if(scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
}

void RecordingNotifications::CancelAll() {
  ++cancelAllCount;
  scheduled.clear();
}

DesktopNotifications::DesktopNotifications(std::string program) : program_(std::move(program)) {
  // The first path this process may execute is taken; with none, the program stays empty and
  // Deliver does nothing.
  if (program_.empty())
    for (const char* path : {"/usr/bin/notify-send", "/usr/local/bin/notify-send"})
      if (access(path, X_OK) == 0) {
        program_ = path;
        break;
      }
}

DesktopNotifications::~DesktopNotifications() {
  for (int pid : children_) waitpid(pid, nullptr, WNOHANG);
}

int DesktopNotifications::Schedule(std::int64_t seconds, const std::string& title,
                                   const std::string& subtitle, const std::string& ticker,
                                   const std::string& extra) {
  const int id = nextId_++;
  due_.push_back({{id, seconds, title, subtitle, ticker, extra}, -1});
  return id;
}

void DesktopNotifications::Cancel(int id) {
  std::erase_if(due_, [id](const Due& d) { return d.notice.id == id; });
}

void DesktopNotifications::CancelAll() {
  due_.clear();
}

void DesktopNotifications::Poll(double now) {
  // waitpid answers 0 while a child still runs; its pid or an error takes it off the list.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
  // The delay counts from the first poll that sees the notice: 60 seconds, first seen at 100,
  // falls due at 160.
  for (Due& d : due_)
    if (d.at < 0) d.at = now + static_cast<double>(d.notice.seconds);
  std::vector<ScheduledNotification> ready;
  std::erase_if(due_, [&](const Due& d) {
    if (d.at > now) return false;
    ready.push_back(d.notice);
    return true;
  });
  for (const ScheduledNotification& n : ready) Deliver(n);
}

void DesktopNotifications::Deliver(const ScheduledNotification& notice) {
  if (program_.empty()) return;
  // Fixed arguments, the texts each an argument of its own after "--": nothing in them is read
  // as an option or by a shell.
  std::vector<std::string> args = {"notify-send", "--app-name=Marrowfall", "--", notice.title,
                                   notice.subtitle};
  std::vector<char*> argv;
  // These pointers lead into args, which must not change until the program is started.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // A notice whose start fails is not tried again.
  if (posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ) == 0)
    children_.push_back(pid);
}

}  // namespace engine
