// The corn cob: flies straight at 10 units per second and bursts where its tip (0.3 character
// scales ahead of its centre) first touches an enemy. A normal cob blasts 1.4 cell radii with
// blast picture 0; a super cob (every third cob at the corn's top upgrade) shakes the camera,
// blasts 2.1 cell radii with twice the damage and pops a KABOOM. Both burn their kills.
#pragma once

#include "engine/core/handle.h"
#include "forces/base_ammo.h"

namespace engine {
class SpriteRenderer;
}
class FigureRenderer;

class CornAmmo : public BaseAmmo {
 public:
  // Set by the corn before the throw.
  bool isSuper = false;
  // The cob's picture and its smoke trail.
  engine::Ref<FigureRenderer> _renderer;
  engine::Ref<engine::SpriteRenderer> _smoke;

  // The super look's shift of the cob's texture.
  static constexpr engine::Vec2 kSuperOffset{0.044f, -0.83f};

  void Init() override;
  void Throw(engine::Vec2 velocity) override;
  void UpdatePosition(float time) override;
  void CheckCollision(engine::Vec3 oldPosition, engine::Vec3 newPosition) override;
  void Impact(BaseEnemy* enemy) override;
};
