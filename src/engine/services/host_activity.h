// The publisher's host application that the game runs inside: the game calls its methods by
// name (banners, interstitials, videos, toasts, exit, its pages) and hears its answers as
// messages by name ("onVideoComplete", "onVideoFailed", ...), delivered on the main thread
// when `Poll` runs.
//
// The desktop form (`DesktopHostActivity`) has no ads, no toasts and no exit flow of its own;
// tests use a scripted fake that records every call and answers on command.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HostActivity {
 public:
  using Receiver = std::function<void(const std::string& message)>;

  virtual ~HostActivity() = default;

  // A static method of the host activity by name, with its arguments as text.
  virtual void CallStatic(const std::string& method, const std::vector<std::string>& args) = 0;
  // An instance method that answers a whole number ("getGGtype", "getLanguageType").
  virtual int CallInt(const std::string& method) = 0;
  // The host shows its own toasts (else the game tells the player itself).
  virtual bool showsToasts() const = 0;
  // The host runs its own exit confirmation and answers "onHostExit" (else the game does).
  virtual bool hasExitFlow() const = 0;
  // Delivers the answers that have come in since the last call.
  virtual void Poll() {}

  // Where answers go; one receiver at a time.
  void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

 protected:
  void Send(const std::string& message) const {
    if (receiver_) receiver_(message);
  }

 private:
  Receiver receiver_;
};

// The desktop host: no ads. Banners, interstitials and pages do nothing; a rewarded video is
// not available, which it answers with "onVideoFailed" at the next poll; it asks for no ads
// (ad type 0).
//
// With `simulated` (a test setting), a rewarded video is a labelled stand-in instead: an alert
// "模拟广告（测试）" whose buttons close the video early or watch it to the end, answered with
// "onVideoClose" or "onVideoComplete".
class DesktopHostActivity : public HostActivity {
 public:
  explicit DesktopHostActivity(bool simulated = false) : simulated_(simulated) {}

  void CallStatic(const std::string& method, const std::vector<std::string>& args) override;
  int CallInt(const std::string&) override { return 0; }
  bool showsToasts() const override { return false; }
  bool hasExitFlow() const override { return false; }
  void Poll() override;

 private:
  void SimulateVideo();

  bool simulated_;
  // Shared with a simulated video's alert, which may outlive this host.
  std::shared_ptr<std::vector<std::string>> answers_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace engine
