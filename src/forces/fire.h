// The pepper's fire patch: a row of square flames that ignites from its centre outwards (at the
// pepper's top upgrade also up and down, a cross), burns, and dies down from the centre out.
//
// It steps once per 0.03 s at most, and at most once a frame. While it grows (steps 1 to 13 of
// a patch of 7 flames a side) every enemy inside its flame box takes a small burning damage at
// each step, so that one staying in the box for the whole growth takes exactly the pepper's
// damage; from step 14 it dies down, harmless, and at step 26 it is removed. It stands still
// while the battle is paused.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/orvex_box.h"
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {
class Mesh;
}

class Fire : public engine::Component {
 public:
  std::shared_ptr<engine::Mesh> _mesh;
  std::vector<engine::Vec3> _vertices;
  std::vector<engine::Vec2> _uv;
  bool _isSuper = false;
  int _count = 7;
  float _sizeBig = 1.5f;
  float _sizeMax = 0.5f;
  float _sizeMin = 2.0f;
  float _step = 0.5f;
  float _timeStep = 0.03f;
  // The 12 flame frames, four corners each.
  std::array<engine::Vec2, 48> _uvs;
  float _time = 0;
  std::vector<int> _ids;
  bool _back = false;
  std::array<Orvex::Box, 2> _collider{};
  // Steps run so far.
  int _steps = 0;

  Fire();

  void OnFirstFrame() override;
  void Tick() override;

  // Builds the mesh of the patch's flames.
  void Init();
  // One step of the patch.
  void Step();
  // The damage of one step to an enemy in the box.
  static float StepDamage(int count);
  // The frame shown by a flame pair of age `id`.
  int FrameOf(int id) const;
};
