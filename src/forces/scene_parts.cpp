/*
 * Each helper adds one component to the given object, fills in its basic fields and returns a
 * reference to it, so that a template can adjust the same component further without having to look
 * it up on the object again.
 */
#include "forces/scene_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/render/renderable.h"

namespace scene_parts {

engine::SpriteRenderer& Picture(engine::Object& object, const std::string& texture,
                                engine::Vec2 size) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.material.texture = texture;
  sprite.size = size;
  return sprite;
}

engine::AudioSource& Sound(engine::Object& object, const std::string& name, float seconds,
                           bool onActivate) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = engine::ClipLibrary::Sound(name, seconds);
  source.playOnActivate = onActivate;
  return source;
}

}  // namespace scene_parts
