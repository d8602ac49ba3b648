// What the two lobbing fighters (the tomato and the pepper) share: the throw through the aim
// point, the head that follows the aim and swings back at twice the pace of the attack's end,
// the lob's aiming guide, and their long aim: after the base has read the clips, the aim loop
// lasts six clip lengths with its clip running at a third of its pace.
#pragma once

#include "forces/base_plant.h"

class LobFighter : public BasePlant {
 public:
  using BasePlant::MakeShot;

  // The throw velocity whose lob from the mouth passes through the aim point. An aim point
  // that is not to the right of the mouth (the line's aim rules keep it there) is taken one
  // cell radius to the right of the mouth, so a throw never has an undefined velocity.
  engine::Vec3 GetVelocity() const;
  // A new projectile of the kind, thrown with `GetVelocity`.
  BaseAmmo* MakeShot() override;
  void ShowAim() override;

 protected:
  // Lengthens the aim loop; the kinds call it from their `Init` after the base's.
  void LengthenAim();
  // The head's turn; the pepper's aim start turns from the other side of the circle, which
  // on our flat figures is the same turn.
  void TurnHead();
};
