// One level's button on the level map: the press area, the level number and three stars, each
// star in a holder of its own. A locked level shows neither number nor stars and cannot be
// pressed.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class ButtonOnlyLeft;

class LevelButtonNew : public engine::Component {
 public:
  engine::Ref<ButtonOnlyLeft> back;
  // The three stars; each one's parent is its holder.
  std::array<engine::Ref<engine::Object>, 3> stars;
  engine::Ref<engine::Text> number;
  // The padlock shown on a locked level in place of the number.
  engine::Ref<engine::Object> lock;

  // Below 0: locked. Otherwise open with `starCount` of the three stars lit.
  void SetStarCount(int starCount);
  // What SetStarCount last showed (-1: locked).
  int starCount() const { return starCount_; }

 private:
  int starCount_ = -1;
};
