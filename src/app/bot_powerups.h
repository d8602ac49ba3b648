// What the built-in player does with the power-ups and the allies, as a person would: it calls
// in the airstrike on a crowd (five enemies well into the field) and first aid when a bag has
// lost a point, by pressing their buttons; it presses a highlighted power-up button when the
// tutorial asks; it taps an allied plane once enemies walk below or ahead of it, and an idling frog
// when an enemy it could eat is on the field. It looks only at what is drawn on the screen.
#pragma once

#include <optional>

#include "engine/math/vec.h"

class ButtonOnlyLeft;
class InputElementBase;

class BotPowerups {
 public:
  BotPowerups() = delete;

  // A press for now: a screen pixel (`screen`) or a world point.
  struct Press {
    engine::Vec2 at;
    bool screen = false;
  };
  static std::optional<Press> Choose();
  // The button of a power-up highlight over the paused battle; none when none shows.
  static ButtonOnlyLeft* HighlightedButton();
  // Whether an element is an ally the bot handles here (a plane's tap target, the frog).
  static bool IsAlly(const InputElementBase& element);
};
