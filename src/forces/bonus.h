// A bonus token: released by an opened bonus box (or spat out by the frog), it draws its kind
// at its first frame, falls until it lands on a shelf, stays 7 seconds (blinking in the second
// half) and vanishes. Tapping it gives the bonus to the player through the battle controller:
// reload at once, first aid, freezing, slowing or poisoning every enemy, coins, or an earthquake
// to set off by shaking the device.
//
// The picture is one cell of a 4 x 4 sheet of the eight kinds, picked by texture offset. Every
// live bonus is in `all`; its removal runs the bonus-only level's win rule.
#pragma once

#include <array>
#include <vector>

#include "battle/bonus_type.h"
#include "battle/input_element_base.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

class Bonus : public InputElementBase {
 public:
  static constexpr float SIZE = 0.5f;

  // The live bonuses, in creation order.
  static inline std::vector<engine::Ref<Bonus>> all;
  // The texture offset of each kind's picture, by BONUS_TYPE 0 to 7.
  static const std::array<engine::Vec2, 8> _offset;

  BONUS_TYPE _type = BONUS_TYPE::TOTAL;
  float _time = 0;  // seconds since the first frame, paused time not counted
  engine::Vec3 _startPosition;
  bool _fall = true;
  float startSpeed = 0;     // upward start speed of the fall, world units per second
  engine::Template effect;  // played when the bonus is taken or cleared at the battle's end
  engine::Ref<engine::SpriteRenderer> picture;
  engine::Ref<engine::AudioSource> landSound;

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnRemove() override;

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  InputElementBase* Press(engine::Vec2 position) override;
  bool HitTest(engine::Vec2 position) const;

  // The blink curve: the opacity at a fraction `x` of the bonus's life.
  static float getFlastValue(float x);
  // The radius of the bonus's body, which lands on shelves.
  static float Radius();

 private:
  void PlayEffect();
};
