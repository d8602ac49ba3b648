/*
 * Spawns a floating label and drives its whole life from its age: `Create` places it at zero
 * scale, and `Tick` then grows, moves, shrinks and finally destroys it.
 */
#include "screens/point_text.h"

#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/prefabs.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/base_menu.h"

engine::Vec3 PointText::BaseScale() {
  return engine::Vec3::one() * (CONST::CHARACTER_SIZE_MULTIPLIER * 0.0075f);
}

engine::Object* PointText::Container() {
  const auto& container = GameLogic::hooks.enemiesContainer;
  return container ? container() : nullptr;
}

PointText* PointText::Create(engine::Vec3 position, const std::string& text) {
  const engine::Template* pointText = Prefabs::pointText();
  engine::World* world = engine::World::Current();
  if (!pointText || !world) return nullptr;
  engine::Object& made = world->Instantiate(*pointText, Container());
  PointText* label = made.GetComponent<PointText>();
  // A template without this component is unusable, so the fresh instance is destroyed rather than
  // left in the scene.
  if (!label) {
    world->Destroy(made);
    return nullptr;
  }
  label->text = text;
  // Starts at zero so that the label does not appear at full size before its first tick.
  made.transform().SetLocalScale(engine::Vec3::zero());
  made.transform().SetPosition({position.x, position.y, kDepth});
  return label;
}

void PointText::Tick() {
  const float dt = time().deltaTime;
  _time += dt;
  float f = 1;
  if (_time > kLifeTime) {
    f = 0;
    world().Destroy(object());
  } else if (_time > kLifeTime - kPopTime) {
    // Runs the pop backwards: at age 2.85 the argument is 0.15 / 0.3 = 0.5, falling to 0 at age 3.
    f = BaseMenu::PopScale((kLifeTime - _time) / kPopTime);
  } else if (_time <= kPopTime) {
    f = BaseMenu::PopScale(_time / kPopTime);
  } else {
    // Drifts only between the two pops, about 2.4 s, which adds up to a rise of about 1.2 cell
    // radii.
    transform().SetPosition(transform().position() +
                            engine::Vec3(0.1f, 0.5f, 0) * (dt * CONST::CELL_RADIUS));
  }
  transform().SetLocalScale(BaseScale() * f);
}
