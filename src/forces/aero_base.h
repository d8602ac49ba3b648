// The load that a parachute carries down: an air bomb or a bonus box, tapped by the player.
//
// A load is a child of its parachute and a tappable battle element; a tap within 0.6 cell
// radii of it opens it (`Activate`), which also removes the parachute. When the battle ends,
// every load still falling opens at once without effect on the game. Every live load is in
// `all`, which the bonus-only level's win rule and progress bar read; a load's removal runs
// that win rule.
#pragma once

#include <vector>

#include "battle/input_element_base.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

class AeroBase : public InputElementBase {
 public:
  // The live loads, in creation order.
  static inline std::vector<engine::Ref<AeroBase>> all;

  void OnCreate() override;
  void OnRemove() override;
  void Tick() override;

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  InputElementBase* Press(engine::Vec2 position) override;
  bool HitTest(engine::Vec2 position) const;

  // Opens the load: with `notGameOver` false only its look and sound, nothing for the game.
  virtual void Activate(bool notGameOver);
  void Activate() { Activate(true); }

 protected:
  // The scheduler's object, the parent of the effects; none without one.
  engine::Object* Scheduler() const;
  // Removes the parachute together with the load (the load alone when it has no parachute).
  void RemoveParachute();

  bool _opened = false;
};
