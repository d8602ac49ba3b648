/*
 * Turns a press near the fuse into the walker's special death and switches the spark on and off to
 * match the wick.
 */
#include "enemies/pyrotechnist_wick.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "enemies/pyrotechnist.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/renderable.h"

// Needs a living reference, a pyrotechnist that still holds its item and an enabled wick; a lost
// owner simply means no.
bool PyrotechnistWick::Takes() const {
  const Pyrotechnist* owner = pyrotechnist.get();
  return owner && owner->_isItem && owner->WickEnabled();
}

bool PyrotechnistWick::CanProcess() const {
  return InputElementBase::CanProcess() && Takes();
}

bool PyrotechnistWick::HitTest(engine::Vec2 position) const {
  if (GameLogic::isPause()) return false;
  const engine::Vec2 d = position - transform().position().xy();
  // The squared distance against the plain radius: kept as the game was tuned.
  return d.x * d.x + d.y * d.y <= CONST::KAMIKAZE_WICK_RADIUS * CONST::CELL_RADIUS;
}

InputElementBase* PyrotechnistWick::Press(engine::Vec2 position) {
  // A refused press returns null before points are given. Takes has also just proved the owner
  // exists, which the unchecked use of pyrotechnist below relies on.
  if (!InputElementBase::CanProcess() || !HitTest(position) || !Takes()) return nullptr;
  GameLogic::AddPoints(CONST::INTERACTIVE_POINTS, "PYROTECHNIST CLICK");
  pyrotechnist->StartSpecialDeath();
  return this;
}

void PyrotechnistWick::LateTick() {
  // Polled anew on every late tick, so the spark goes out when the owner is gone, dead or no
  // longer burning.
  const Pyrotechnist* owner = pyrotechnist.get();
  if (engine::SpriteRenderer* shown = spark.get())
    shown->SetEnabled(owner && owner->WickBurning() && owner->health() > 0);
}
