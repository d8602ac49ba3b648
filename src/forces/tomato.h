// The tomato: lobs one tomato per volley on a ballistic path through the aim point; a clip of
// two, then a reload of ten loops. The tomato it holds in its mouth is hidden from the throw
// until the reload's loop, when the next one shows.
#pragma once

#include "forces/lob_fighter.h"

class Tomato : public LobFighter {
 public:
  using BasePlant::MakeShot;
  using BasePlant::NextPhase;

  // The figure part that draws the held tomato.
  static constexpr const char* kHeldPart = "mouth";

  void Init() override;
  BaseAmmo* MakeShot() override;
  void NextPhase(bool blend) override;
  void RotateHead() override;
  const PlantKindTuning* KindTuning() const override;
};
