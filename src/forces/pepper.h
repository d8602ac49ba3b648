// The pepper: lobs one pepper per volley on a ballistic path through the aim point; where the
// pepper meets an enemy it leaves a burning fire patch. A clip of two, then a reload of eleven
// loops.
#pragma once

#include "forces/lob_fighter.h"

class Pepper : public LobFighter {
 public:
  using BasePlant::MakeShot;
  void Init() override;
  void RotateHead() override;
  const PlantKindTuning* KindTuning() const override;
};
