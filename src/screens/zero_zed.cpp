#include "screens/zero_zed.h"

#include "engine/core/transform.h"

void ZeroZed::LateTick() {
  engine::Vec3 position = transform().position();
  if (position.z == 0) return;
  position.z = 0;
  transform().SetPosition(position);
}
