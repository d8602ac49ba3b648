/*
 * Turns the one host call it knows, "showVideo", into an answer message. Messages collect in a
 * shared list, at once for a failure or on the click for a simulated video, and reach the receiver
 * when Poll runs.
 */
#include "engine/services/host_activity.h"

#include <optional>
#include <utility>

#include "engine/services/services.h"

namespace engine {

void DesktopHostActivity::CallStatic(const std::string& method, const std::vector<std::string>&) {
  if (method != "showVideo") return;
  if (simulated_ && !Services::Alerts().showing()) {
    SimulateVideo();
  } else {
    answers_->push_back("onVideoFailed");
  }
}

void DesktopHostActivity::SimulateVideo() {
  Services::Alerts().ShowAlert(
      {"模拟广告（测试）", "这不是真正的广告。", "关闭", "看完"},
      [weak = std::weak_ptr(answers_)](std::optional<std::string> clicked) {
        // Once the host is gone the lock fails, and a late click is dropped.
        if (auto answers = weak.lock())
          answers->push_back(clicked && *clicked == "看完" ? "onVideoComplete" : "onVideoClose");
      });
}

void DesktopHostActivity::Poll() {
  // An answer may lead to another call: the list is taken before it is delivered.
  std::vector<std::string> answers = std::exchange(*answers_, {});
  for (const std::string& message : answers) Send(message);
}

}  // namespace engine
