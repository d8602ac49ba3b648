/*
 * Copies a registry effect into the current world and counts frame time until the copy destroys
 * itself.
 */
#include "forces/effect_burst.h"

#include "battle/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

engine::Object* EffectBurst::Spawn(int slot, engine::Object* parent, engine::Vec3 position) {
  engine::Object* source = Prefabs::fertelizerEffectAt(slot);
  engine::World* world = engine::World::Current();
  // An empty slot or no current world gives null, so a caller that uses the result must check it.
  if (!source || !world) return nullptr;
  engine::Object& copy = world->CreateObject(source->name(), parent);
  // The position is set in world space after parenting, while the scale is copied as a local one
  // and so still combines with the parent's.
  copy.transform().SetPosition(position);
  copy.transform().SetLocalScale(source->transform().localScale());
  if (auto* sprite = source->GetComponent<engine::SpriteRenderer>()) {
    auto& s = copy.AddComponent<engine::SpriteRenderer>();
    s.material = sprite->material;
    s.size = sprite->size;
  }
  if (auto* sound = source->GetComponent<engine::AudioSource>(); sound && sound->clip) {
    auto& s = copy.AddComponent<engine::AudioSource>();
    s.clip = sound->clip;
    s.volume = sound->volume;
    s.Play();
  }
  copy.AddComponent<EffectBurst>();
  return &copy;
}

void EffectBurst::Tick() {
  _time += time().deltaTime;
  if (_time >= kLifeTime) world().Destroy(object());
}
