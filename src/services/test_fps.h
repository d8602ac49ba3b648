// A developer's check of touch switching: of its two objects one is shown; every touch that
// begins swaps them (two in one frame swap twice).
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

class TestFPS : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 2> g;
  int cur = 0;

  void OnCreate() override { Switch(); }
  void Tick() override;
  void Switch();
};
