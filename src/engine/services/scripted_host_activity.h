// The host application of tests: it records every call by name with its arguments, answers
// the whole-number queries from a table the test fills, and sends answers when told to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/host_activity.h"

namespace engine {

class ScriptedHostActivity : public HostActivity {
 public:
  struct Call {
    std::string method;
    std::vector<std::string> args;
  };

  std::map<std::string, int> intAnswers;
  bool toasts = true;
  bool exitFlow = true;

  void CallStatic(const std::string& method, const std::vector<std::string>& args) override {
    calls_.push_back({method, args});
  }
  int CallInt(const std::string& method) override {
    auto it = intAnswers.find(method);
    return it == intAnswers.end() ? 0 : it->second;
  }
  bool showsToasts() const override { return toasts; }
  bool hasExitFlow() const override { return exitFlow; }

  // Sends an answer now, as the host would.
  void Answer(const std::string& message) { Send(message); }

  const std::vector<Call>& calls() const { return calls_; }
  // How many calls of `method` were made.
  int CountOf(const std::string& method) const {
    int n = 0;
    for (const Call& c : calls_) n += c.method == method;
    return n;
  }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace engine
