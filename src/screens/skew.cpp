/*
 * Sways a private mesh copy from a random phase. The mesh must be on the renderer by the first
 * frame; otherwise Tick does nothing.
 */
#include "screens/skew.h"

#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/device/random.h"
#include "engine/render/renderable.h"

void Skew::OnFirstFrame() {
  if (auto* holder = object().GetComponent<engine::MeshRenderer>(); holder && holder->mesh) {
    // Its own copy, so that other objects drawn from the same mesh stand still.
    _mesh = std::make_shared<engine::Mesh>(*holder->mesh);
    holder->mesh = _mesh;
    _vertices = _mesh->vertices;
  }
  _phase = engine::Random::value() * 6.2831855f;
}

float Skew::SwayAt(float t) const {
  return amplitude * std::sin(t * std::numbers::pi_v<float> / period + _phase);
}

void Skew::Tick() {
  if (!_mesh || _vertices.size() < 3) return;
  const float s = SwayAt(time().fixedTime);
  // Offsets are taken from the fixed rest positions, not the last frame's, so the lean cannot
  // build up.
  _vertices[1].x = 0.5f + s;
  _vertices[2].x = -0.5f + s;
  _mesh->vertices = _vertices;
}
