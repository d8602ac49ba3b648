// Rolls the credits: the object starts at its parent's origin and rises 0.4 units a second;
// once it is 11.8 units up it starts again from the origin (a pass of 29.5 s).
#pragma once

#include "engine/core/component.h"

class CreditsMove : public engine::Component {
 public:
  static constexpr float kSpeed = 0.4f;
  static constexpr float kTop = 11.8f;

  void OnActivate() override;
  void Tick() override;
};
