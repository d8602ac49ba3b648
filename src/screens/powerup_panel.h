// The power-up buttons on the battle screen's canvas: the airstrike, the untouchability and the
// first aid in a row at the bottom middle, each a round button with its picture, a round badge
// with the usable charges, a golden ring that flashes when the field calls for it and a bouncing
// arrow that points at it while the tutorial highlights it. Behind them lies the dark backdrop
// of a highlight, which takes every press but the highlighted button's. Object names:
// "PowerupAnnihilation", "PowerupUntouchable", "PowerupFirstAid" (each with "Badge", "Flash"
// and "Hint"), and "PowerupHintBack".
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

class GameMenu;

class PowerupPanel : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 3> kNames{"PowerupAnnihilation",
                                                          "PowerupUntouchable", "PowerupFirstAid"};

  // Builds the row under the battle screen's canvas `hud` and links the menu's buttons.
  static PowerupPanel& Build(GameMenu& menu, engine::Object& hud);

  engine::Ref<GameMenu> menu;
  engine::Ref<engine::Object> backdrop;
  std::array<engine::Ref<engine::Object>, 3> arrows;

  void LateTick() override;
};
