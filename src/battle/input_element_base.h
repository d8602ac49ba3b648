// The base of everything on the battle field that a touch can take before the fighters see
// it: falling bonuses, parachute loads, allied pilots waiting for a tap, the frog, and the
// wicks and tap targets of some enemies.
//
// Every element registers in `all` when it is made and leaves it when it is removed; being
// disabled or inactive in between only makes it refuse presses. The fighter line offers each
// press on the field to the elements in registration order (`OfferPress`); the first that
// takes it consumes it, and only a press no element takes reaches the fighters. Subclasses
// replace `Press` with their own hit test and action, and run the base `OnCreate` and
// `OnRemove` when they replace those.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"

enum class PRIORITY : int {
  NO = -1,
  INTERFACE = 0,
  BONUS = 1,
  EMENY = 2,
  PLANT = 3,
  ALL = 4,
};

// The text form of a value; empty for a value without a name.
constexpr std::string_view EnumName(PRIORITY value) {
  switch (value) {
    case PRIORITY::NO:
      return "NO";
    case PRIORITY::INTERFACE:
      return "INTERFACE";
    case PRIORITY::BONUS:
      return "BONUS";
    case PRIORITY::EMENY:
      return "EMENY";
    case PRIORITY::PLANT:
      return "PLANT";
    case PRIORITY::ALL:
      return "ALL";
  }
  return {};
}

class InputElementBase : public engine::Component {
 public:
  // The registered elements, in registration order. Handles: an element destroyed at once
  // reads as none until its removal takes it out.
  static std::vector<engine::Ref<InputElementBase>> all;

  // Appends `element` (nothing when it is already listed).
  static void Add(InputElementBase* element);
  // Takes `element` out (nothing when absent).
  static void Remove(InputElementBase* element);
  // Offers a press at `position` (world units) to the registered elements in order and
  // answers the first that takes it, nullptr when none does. Elements that register during
  // the walk are offered from the next press on; elements removed during it are skipped.
  static InputElementBase* OfferPress(engine::Vec2 position);

  void OnCreate() override;
  void OnRemove() override;
  void OnDeactivate() override;

  virtual PRIORITY priority() const { return PRIORITY::NO; }
  // Enabled, on an object that is active itself.
  virtual bool CanProcess() const;
  // Takes the press when it can: answers itself, else nullptr (not taken).
  virtual InputElementBase* Press(engine::Vec2 position);
  virtual bool Move(engine::Vec2 position);
  virtual bool Stay(engine::Vec2 position);
  virtual void Release(engine::Vec2 position, engine::Vec2 speed);
  virtual void Reset() {}
};
