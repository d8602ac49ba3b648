// A two-colour bar: the unit square around the object's origin split at `fill` into an active
// part (from the left, or from the bottom) and an inactive part, each a quad of its own so the
// colours do not blend across the split. The comics' skip button shows how long until it may
// be pressed with one.
//
// The values are held twice (public and applied) and the bar is rebuilt after a frame in which
// they differ; a changed `fill` is clamped to 0..1 and written back. The mesh is made at the
// first build, handed to the object's engine::MeshRenderer and dropped on deactivation. One per
// object.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

class LinearFillMesh : public engine::Component {
 public:
  enum class TYPE : int { HORIZONTAL = 0, VERTICAL = 1 };

  float fill = 0.75f;
  engine::Color activeColor = engine::Color::white();
  engine::Color inactiveColor = engine::Color::clear();
  engine::Rect textureRect{0, 0, 1, 1};
  TYPE type = TYPE::HORIZONTAL;

  void OnCreate() override;
  void OnActivate() override { UpdateMesh(); }
  void OnFirstFrame() override { UpdateMesh(); }
  void LateTick() override;
  void OnDeactivate() override;

  void UpdateMesh();
  const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

 private:
  float _fill = 0.75f;
  engine::Color _activeColor = engine::Color::white();
  engine::Color _inactiveColor = engine::Color::clear();
  engine::Rect _textureRect{0, 0, 1, 1};
  TYPE _type = TYPE::HORIZONTAL;
  std::shared_ptr<engine::Mesh> _mesh;
  bool _duplicate = false;
};
