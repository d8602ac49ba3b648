// A textured quad built in code: as large as the texture rectangle it shows, centred on
// `offset` in the object's local space. The comics cut their panels' details out of one
// drawing with it.
//
// Like the fills, each value is held twice, the public field and the applied copy; after a
// frame in which they differ the quad is rebuilt. The mesh is made at the first build, handed to
// the object's engine::MeshRenderer and dropped on deactivation. One per object.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

class SimpleSprite : public engine::Component {
 public:
  engine::Rect textureRect{0, 0, 1, 1};  // x, y, width, height in texture coordinates
  engine::Vec2 offset;

  void OnCreate() override;
  void OnActivate() override { UpdateMesh(); }
  void OnFirstFrame() override { UpdateMesh(); }
  void LateTick() override;
  void OnDeactivate() override;

  void UpdateMesh();
  const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

 private:
  engine::Rect _textureRect{0, 0, 1, 1};
  engine::Vec2 _offset;
  std::shared_ptr<engine::Mesh> _mesh;
  bool _duplicate = false;
};
