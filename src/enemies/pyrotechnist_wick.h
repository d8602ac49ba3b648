// The pyrotechnist's wick as a tap target. A press near it while it burns (and the
// pyrotechnist walks and is not burning) gives 50 points and sends the pyrotechnist up in its
// fireworks death. Like the kamikaze's wick it compares the squared distance with 0.4 cell
// radii itself, as the game was tuned.
#pragma once

#include "battle/input_element_base.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
}

class Pyrotechnist;

class PyrotechnistWick : public InputElementBase {
 public:
  engine::Ref<Pyrotechnist> pyrotechnist;
  // The spark on the fuse, shown while the wick burns.
  engine::Ref<engine::SpriteRenderer> spark;

  PRIORITY priority() const override { return PRIORITY::EMENY; }
  // Takes presses only while the wick burns.
  bool CanProcess() const override;
  InputElementBase* Press(engine::Vec2 position) override;
  bool HitTest(engine::Vec2 position) const;
  void LateTick() override;

 private:
  bool Takes() const;
};
