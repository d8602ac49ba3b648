// A fighter's clip indicator: a row of round icons (loaded or spent) and a reload circle that
// empties as the reload runs. The first icon is placed in the template; the others are copies
// of it, one `offset` apart, made when a clip first needs them. A one-round clip shows its one
// icon.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"

class CircleFillMesh;

class AmmoInfo : public engine::Component {
 public:
  // [0] a spent round, [1] a loaded one.
  std::array<engine::Material, 2> bulletMaterials;
  engine::Vec3 offset{0.3f, 0, 0};
  engine::Ref<engine::Object> firstBullet;
  std::vector<engine::Ref<engine::Object>> _bullets;
  engine::Ref<CircleFillMesh> reload;

  // `count` loaded icons of `total`; hides the reload circle.
  void SetInfo(int count, int total);
  // Shows the reload circle filled to `value`; a full circle (exactly 1) hides the icons.
  void Reload(float value);

  // The loaded icons now shown (for tests and the bot's eye).
  int shownLoaded() const;
  int shownTotal() const;
};
