// The kamikaze's wick, a tappable element on the bomb's fuse. Its timer counts down a random
// delay (the level's kamikaze wick times, 5 to 20 s by default) while the kamikaze walks; at 0
// the wick lights: 0.75 s fading in, 1 s fully lit, 0.75 s fading out, then a new delay. A tap
// from full light to the end of the fade-out blows the kamikaze up (50 points and its kill).
//
// The tap is measured as in the original tuning: the squared distance from the press to the
// wick is compared with 0.4 cell radii itself (not squared), so the reach depends on the cell
// size of the screen.
#pragma once

#include "battle/input_element_base.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
}

class Kamikaze;

class KamikazeWick : public InputElementBase {
 public:
  engine::Ref<Kamikaze> kamikaze;
  // The spark drawn on the fuse.
  engine::Ref<engine::SpriteRenderer> mr;
  // The spark's size at rest (its scale factor multiplies it).
  float baseSize = 0.5f;
  float _time = 0;
  float _timeScalse = 1;
  bool _neverStopFire = false;

  PRIORITY priority() const override { return PRIORITY::EMENY; }
  // Takes presses only while it can be tapped (a player sees it burning).
  bool CanProcess() const override;
  InputElementBase* Press(engine::Vec2 position) override;
  void OnFirstFrame() override;
  void LateTick() override;

  bool HitTest(engine::Vec2 position) const;
  // Lit far enough to be tapped: fully lit or fading out.
  bool Tappable() const { return _time < -0.75f; }
  bool Lit() const { return _time < 0; }
  // Puts the wick out: a lit wick goes to its fade-out (at the mirrored point when still fading
  // in) and counts on at `rate`; an unlit one never lights again.
  void PutOut(float rate);
  void Disable(float time) { PutOut(0.75f / time); }
  void _MustFire();
  // A new random delay, the spark hidden.
  void Arm();
  void FireWick();
};
