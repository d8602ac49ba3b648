// A radial fill: the unit square around the object's origin, filled counter-clockwise from
// the top centre by the share `fill` of a full turn, the filled part in `activeColor` and the
// rest in `inactiveColor`. A fighter's reload circle is one; it is driven by writing `fill`.
//
// Each value is held twice: the public field anyone may write at any time (code, a clip), and
// the applied copy the mesh was built from. After each frame the two are compared and the mesh
// is rebuilt only when something changed, so a dial that stands still costs one comparison.
// The mesh is made at the first build and handed to the object's mesh holder (its
// engine::MeshRenderer, when it has one); it is dropped when the component is deactivated and
// made again at the next activation. One CircleFillMesh per object: a second one removes
// itself.
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"

class CircleFillMesh : public engine::Component {
 public:
  float fill = 0.75f;  // 0 to 1; a changed value is clamped and written back
  engine::Color activeColor = engine::Color::white();
  engine::Color inactiveColor = engine::Color::clear();

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void LateTick() override;
  void OnDeactivate() override;

  // Makes the mesh when there is none and fills it from the applied values.
  void UpdateMesh();

  // The current mesh; none before the first build and after a deactivation.
  const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

 private:
  void Attach();

  float _fill = 0.75f;
  engine::Color _activeColor = engine::Color::white();
  engine::Color _inactiveColor = engine::Color::clear();
  std::shared_ptr<engine::Mesh> _mesh;
  bool _duplicate = false;
};
