// A decoration that sways: vertices 1 and 2 of its own copy of the object's mesh (the top
// corners of a quad whose top edge runs from x = -0.5 to 0.5) lean sideways together by up to
// `amplitude`, once to each side every 2 x `period` seconds of the physics clock. The comics'
// grass and banners sway with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

class Skew : public engine::Component {
 public:
  float amplitude = 0.01f;
  float period = 0.1f;

  void OnFirstFrame() override;
  void Tick() override;

  // The sway at physics time `t`.
  float SwayAt(float t) const;
  const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

  float _phase = 0;

 private:
  std::shared_ptr<engine::Mesh> _mesh;
  std::vector<engine::Vec3> _vertices;
};
