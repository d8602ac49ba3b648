// A comic word popping up over a hit, a blast or a death ("KABOOM", "POW", ...). It is made
// from the registry's comic-word template, whose animation moves, scales and turns the word
// about its spawn point; the late step here then fits that pose to the battle's character
// scale, moves it to the spawn point and adds the caller's turn. The word removes itself
// 1.05 s after it was made.
//
// Words made in the same frame are weighed against the frame's first word: a KABOOM together
// with one of the strong words (GODLIKE, SMASHED, CLINK, POW) leaves only the strong word.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

namespace engine {
class SpriteRenderer;
}

enum class COMICS_TEXT : int {
  UNKNOWN = -1,
  KABOOM = 0,
  GODLIKE = 1,
  SMASHED = 2,
  CLINK = 3,
  POW = 4,
  FLASH = 5,
  FREEZE = 6,
  STUN = 7,
  POISON = 8,
  SEEDS = 9,
  ROCKS = 10,
  COINS_SILVER = 11,
  COINS_GOLD = 12,
  ATTACK = 13,
  ALL = 14,
};

class ComicsText : public engine::Component {
 public:
  COMICS_TEXT type = COMICS_TEXT::UNKNOWN;
  // The spawn point in the container's space.
  engine::Vec3 _position;
  // Extra turn about the view axis, degrees.
  float _rotation = 0;
  // Shows the word.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // One picture per word 0 to 13, by COMICS_TEXT value.
  std::vector<std::string> sprites;
  // Extra scale of the word.
  engine::Vec3 _ls{0.25f, 0.5f, 1};

  // The word that opened the current frame's group, and the frame it was made in.
  static inline engine::Ref<ComicsText> _prev;
  static inline int _prevFrameCount = -1;

  static constexpr float kLifeTime = 1.05f;

  // A comic word at (position.x, position.y, -8.1) under the spawner's container. Answers the
  // word, or none when it was dropped at once by the same-frame rule or no battle scene (or no
  // template) is loaded.
  static ComicsText* Appearance(engine::Vec2 position, COMICS_TEXT index, float rotation = 0);

  void OnCreate() override;
  void LateTick() override;

  // The four words that win over a KABOOM of the same frame.
  static bool IsStrong(COMICS_TEXT word);

 private:
  // The pose the late step wrote, and the pose it was built from: when nothing (no animation)
  // has moved the word since, the next late step builds from the same pose again.
  bool _written = false;
  engine::Vec3 _baseScale, _basePosition, _baseEuler;
  engine::Vec3 _writtenScale, _writtenPosition, _writtenEuler;
};
