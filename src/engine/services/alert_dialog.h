// The alert or text prompt that the canvas alert service puts up: a screen-wide canvas over
// everything else that takes every press, a panel with the title and the message, and either
// two buttons ("AlertNegative" on the left, "AlertPositive" on the right; a button without a
// text is left out) or a text field with one button ("AlertPositive"). It answers once: the
// clicked button's text, the typed text, or a dismissal for the back key. It sits on a root
// object kept across scene loads and removes itself when answered.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/services/alert_service.h"

namespace engine {

class Canvas;
class Text;
class World;

class AlertDialog : public Component {
 public:
  // Longest typed text, in bytes.
  static constexpr size_t kMaxInput = 64;

  static AlertDialog& ShowAlert(World& world, const AlertService::Alert& alert,
                                AlertService::AlertAnswer answer);
  static AlertDialog& ShowPrompt(World& world, const AlertService::Prompt& prompt,
                                 AlertService::PromptAnswer answer);

  // Answers as dismissed (nothing happens when it has answered already).
  void Dismiss();
  bool answered() const { return answered_; }
  // The prompt's text so far.
  const std::string& typed() const { return typed_; }

  void Tick() override;
  void OnRemove() override;

 private:
  static AlertDialog& Build(World& world, const std::string& title, const std::string& message);
  void AddButton(const std::string& name, const std::string& caption, float x, bool positive);
  void Answer(std::optional<std::string> text);
  void Deliver(std::optional<std::string> text);
  void Type(const std::string& input);

  AlertService::AlertAnswer alertAnswer_;
  AlertService::PromptAnswer promptAnswer_;
  Ref<Canvas> canvas_;
  Ref<Object> panel_;
  Ref<Text> field_;
  std::string typed_;
  bool prompt_ = false;
  bool answered_ = false;
};

}  // namespace engine
