/*
 * Offers a press to the bird and claims it only when the bird's Click accepts it.
 */
#include "enemies/sturdly_fellow_click.h"

#include "battle/game_logic.h"
#include "enemies/bird_enemy.h"

InputElementBase* SturdlyFellowClick::Press(engine::Vec2 position) {
  if (GameLogic::isPause()) return nullptr;
  BirdEnemy* owner = bird.get();
  return owner && owner->Click(position.x, position.y) ? this : nullptr;
}
