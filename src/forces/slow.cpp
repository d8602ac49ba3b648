/*
 * `Show` builds a new object with the marker's material and size, and each tick then picks a sheet
 * cell from the shared physics clock, so all marks show the same picture at once.
 */
#include "forces/slow.h"

#include <cmath>

#include "battle/enemies.h"
#include "battle/prefabs.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"

Slow* Slow::Show(engine::Vec3 position) {
  engine::Object* marker = Prefabs::slow();
  if (!marker) return nullptr;
  engine::World& world = marker->world();
  engine::Object& copy = world.CreateObject("Slow", marker->parent());
  // Only the picture is copied; without one the mark is still created, and the later methods skip
  // it.
  if (const auto* sprite = marker->GetComponent<engine::SpriteRenderer>()) {
    auto& drawn = copy.AddComponent<engine::SpriteRenderer>();
    drawn.material = sprite->material;
    drawn.size = sprite->size;
  }
  copy.transform().SetPosition(position);
  return &copy.AddComponent<Slow>();
}

engine::Vec2 Slow::OffsetAt(float t) {
  // Splits each half second into four steps: t = 0.3 gives 2.4, so step 2 and offset (0.5, 0.5).
  const int a = static_cast<int>(8 * std::fmod(t, 0.5f));
  return {0.5f * static_cast<float>(1 - a % 2), 0.5f * static_cast<float>(a / 2)};
}

void Slow::OnFirstFrame() {
  if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) {
    sprite->material.textureScale = {0.5f, 0.5f};
    sprite->material.textureOffset = {0.5f, 0};
  }
}

void Slow::Tick() {
  if (auto* sprite = object().GetComponent<engine::SpriteRenderer>())
    sprite->material.textureOffset = OffsetAt(time().fixedTime);
}
