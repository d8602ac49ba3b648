// The phases of a battle. The controller only switches them; every battle object asks the
// controller each frame whether the battle is paused or over and stands still accordingly.
// START_LEVEL counts as paused (the fighters drop in while the enemies stay frozen).
#pragma once

#include <string_view>

enum class GAME_PHASE : int {
  MENU = 0,
  START_LEVEL = 1,
  PLAY = 2,
  PAUSE = 3,
  END_LEVEL = 4,
};

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(GAME_PHASE value) {
  switch (value) {
    case GAME_PHASE::MENU:
      return "MENU";
    case GAME_PHASE::START_LEVEL:
      return "START_LEVEL";
    case GAME_PHASE::PLAY:
      return "PLAY";
    case GAME_PHASE::PAUSE:
      return "PAUSE";
    case GAME_PHASE::END_LEVEL:
      return "END_LEVEL";
  }
  return {};
}
