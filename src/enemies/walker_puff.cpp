/*
 * Creates a self-removing sprite and animates it: Show builds and wires the object, and Tick
 * moves, swells and fades it until its life is over.
 */
#include "enemies/walker_puff.h"

#include "battle/game_logic.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

WalkerPuff* WalkerPuff::Show(engine::World& world, engine::Object* parent, engine::Vec3 at,
                             const char* picture, float size, float life) {
  engine::Object& object = world.CreateObject("Puff", parent);
  object.transform().SetPosition({at.x, at.y, at.z - 0.2f});
  auto& drawing = object.AddComponent<engine::SpriteRenderer>();
  drawing.material.texture = picture;
  drawing.size = {size, size};
  auto& puff = object.AddComponent<WalkerPuff>();
  puff.sprite = &drawing;
  puff.life = life;
  // The starting size is kept apart from the sprite's, so growth is worked out from it and does
  // not compound from tick to tick.
  puff._size = {size, size};
  return &puff;
}

void WalkerPuff::Tick() {
  if (GameLogic::isPause()) return;
  const float dt = time().deltaTime;
  _time += dt;
  // Leaving here also protects the division below: a life of zero ends before it is reached.
  if (_time >= life) {
    world().Destroy(object());
    return;
  }
  const float k = _time / life;
  transform().SetPosition(transform().position() + engine::Vec3(velocity.x, velocity.y, 0) * dt);
  if (engine::SpriteRenderer* drawing = sprite.get()) {
    // With the default growth of 0.8, halfway through its life the picture is 1.4 times its first
    // size and half transparent.
    drawing->size = _size * (1 + growth * k);
    drawing->material.color.a = 1 - k;
  }
}
