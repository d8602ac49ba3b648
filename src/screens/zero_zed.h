// Keeps its object in the plane of the battle: every frame its world depth becomes 0, its x
// and y stay. The "Sound" child of a fighter, an enemy or the frog carries one, so that the
// positional sound on it is heard from the battle's plane whatever depth the actor stands at.
// It runs in the late step, after its actor moved, while the actor's transform is still at hand.
#pragma once

#include "engine/core/component.h"

class ZeroZed : public engine::Component {
 public:
  void LateTick() override;
};
