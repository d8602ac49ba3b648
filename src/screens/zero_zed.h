// Keeps its object in the plane of the battle: every frame its world depth becomes 0, its x
// and y stay. The "Sound" child of a fighter, an enemy or the frog carries one, so that the
// positional sound on it is heard from the battle's plane whatever depth the actor stands at.
#pragma once

#include "engine/core/component.h"

class ZeroZed : public engine::Component {
 public:
  void Tick() override;
};
