/*
 * Makes a bubble from a template, then lets Tick scale it by its age until it destroys its own
 * object. Hide only moves that age forward, so an early end takes the same path through Tick.
 */
#include "screens/buble_text.h"

#include <algorithm>

#include "battle/prefabs.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/base_menu.h"
#include "screens/point_text.h"

BubleText* BubleText::Create(engine::Vec3 position, int index, float time) {
  const engine::Template* bubble = Prefabs::bubleText(index);
  engine::World* world = engine::World::Current();
  if (!bubble || !world) return nullptr;
  engine::Object& made = world->Instantiate(*bubble, PointText::Container());
  BubleText* text = made.GetComponent<BubleText>();
  if (!text) {
    world->Destroy(made);
    return nullptr;
  }
  text->_maxTime = time;
  made.transform().SetLocalScale(engine::Vec3::zero());
  made.transform().SetPosition({position.x, position.y, PointText::kDepth});
  return text;
}

void BubleText::Hide() {
  // With a life of 2 s a young bubble jumps to age 1.7; max keeps a later age, so a running shrink
  // isn't set back.
  _time = std::max(_maxTime - kPopTime, _time);
  engine::Log("BubleText Hide");
}

void BubleText::Tick() {
  _time += time().deltaTime;
  float f = 1;
  if (_time > _maxTime) {
    f = 0;
    world().Destroy(object());
  } else if (_time > _maxTime - kPopTime) {
    // Tested before the growth, so in a life under 0.6 s the shrinking wins where they overlap.
    f = BaseMenu::PopScale((_maxTime - _time) / kPopTime);
  } else if (_time <= kPopTime) {
    f = BaseMenu::PopScale(_time / kPopTime);
  }
  transform().SetLocalScale(PointText::BaseScale() * f);
}
