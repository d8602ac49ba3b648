// Small building steps shared by the battle-scene templates of the allies and the air drops: a
// sized picture on an object, and a sound source on it. Each template adds its own parts around
// these; keeping them in one place keeps the two scenes' pictures and sounds built alike.
#pragma once

#include <string>

#include "engine/math/vec.h"

namespace engine {
class Object;
class SpriteRenderer;
class AudioSource;
}  // namespace engine

namespace scene_parts {

// Adds a picture of `texture` drawn at `size` world units; answers it for further setting.
engine::SpriteRenderer& Picture(engine::Object& object, const std::string& texture,
                                engine::Vec2 size);

// Adds a source playing sound `name` (of `seconds` length); `onActivate` starts it as the object
// comes alive. Answers the source.
engine::AudioSource& Sound(engine::Object& object, const std::string& name, float seconds,
                           bool onActivate);

}  // namespace scene_parts
