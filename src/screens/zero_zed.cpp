#include "screens/zero_zed.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"

void ZeroZed::LateTick() {
  // The world position, worked out from the parent's matrix by the same sums as the transform's
  // own, so that this object's matrix is made only when something reads it (the sound device,
  // as it plays), and a move of the actor has nothing below it to mark.
  const engine::Object* parent = object().parent();
  engine::Vec3 position = parent ? parent->transform().TransformPoint(transform().localPosition())
                                 : transform().position();
  if (position.z == 0) return;
  position.z = 0;
  transform().SetPosition(position);
}
