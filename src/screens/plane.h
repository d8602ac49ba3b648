// A plain textured quad from two rectangles, built once when the component is created: the
// quad `meshRect` in local units showing `uvRect` of the texture. Later changes of the two
// rectangles have no effect. The comics' backdrops are planes.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

class Plane : public engine::Component {
 public:
  engine::Rect meshRect;
  engine::Rect uvRect;

  void OnCreate() override;
  const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

 private:
  std::shared_ptr<engine::Mesh> _mesh;
};
