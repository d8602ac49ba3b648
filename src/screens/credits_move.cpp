/*
 * Moves the object by frame time, so its speed does not depend on the frame rate, and restarts it
 * on every activation.
 */
#include "screens/credits_move.h"

#include "engine/core/transform.h"

void CreditsMove::OnActivate() {
  transform().SetLocalPosition({0, 0, 0});
}

void CreditsMove::Tick() {
  engine::Vec3 p = transform().localPosition();
  p.y += kSpeed * time().deltaTime;
  if (p.y > kTop) p = {0, 0, 0};
  transform().SetLocalPosition(p);
}
