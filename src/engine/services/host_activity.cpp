#include "engine/services/host_activity.h"

#include <utility>

namespace engine {

void DesktopHostActivity::CallStatic(const std::string& method, const std::vector<std::string>&) {
  if (method == "showVideo") answers_.push_back("onVideoFailed");
}

void DesktopHostActivity::Poll() {
  // An answer may lead to another call: the list is taken before it is delivered.
  std::vector<std::string> answers = std::exchange(answers_, {});
  for (const std::string& message : answers) Send(message);
}

}  // namespace engine
