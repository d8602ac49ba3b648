/*
 * Moves, spins and fades the bar pieces by the frame time, then destroys the whole burst at the
 * end of its life.
 */
#include "enemies/cage_shards.h"

#include "battle/game_logic.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

void CageShards::Tick() {
  if (GameLogic::isPause()) return;
  const float dt = time().deltaTime;
  _time += dt;
  // Tested before the loop, so the alpha computed below stays above zero.
  if (_time >= kLifeTime) {
    world().Destroy(object());
    return;
  }
  for (Shard& s : shards) {
    engine::SpriteRenderer* sprite = s.sprite.get();
    if (!sprite) continue;
    // Gravity changes the velocity first, and the move then uses the new value.
    s.velocity.y -= kGravity * dt;
    engine::Transform& t = sprite->transform();
    t.SetLocalPosition(t.localPosition() + engine::Vec3(s.velocity.x, s.velocity.y, 0) * dt);
    engine::Vec3 euler = t.localEulerAngles();
    euler.z += s.spin * dt;
    t.SetLocalEulerAngles(euler);
    sprite->material.color.a = 1 - _time / kLifeTime;
  }
}
