// What the two gravediggers share: they carry a gravestone plate (a `PlateEnemy` child, hidden,
// drawn on the walker's back by its figure's "plate" part), play the "_2" versions of their
// clips while they carry it, and throw it onto a free node of columns 4 and 5 when they arrive
// in column 8 (chance 0.45), 7 (0.75) or 6 (always). They leap off at the end without turning.
// A frozen gravedigger eaten by the frog counts the ICE_GRAVE achievement.
#pragma once

#include "enemies/jump_enemy.h"

class PlateEnemy;

class PlateCarrier : public JumpEnemy {
 public:
  // The carried plate (a child object of the template).
  engine::Ref<PlateEnemy> plate;
  // The walker still carries its plate.
  bool _isItem = true;
  std::shared_ptr<const engine::AudioClip> throwSound;

  void OnRemove() override;
  float PlayAnim(int anim, float time, bool blend) override;
  bool StartSpecial() override;
  void StartSpecialEnd() override;
  void StartEscape() override;
  using BaseEnemy::PlayAnim;

  // The clip played for `anim` while carrying (the "_2" version), or `anim` itself.
  static int CarryClip(int anim);

 protected:
  // The hit boxes: while carrying (left and top in cell radii), and without the plate.
  Orvex::Box CarrierBox(float left, float top) const;
  // The walker has lost its plate without throwing it: plain clips from here on, at the same
  // share of the clip that plays.
  void DropCarrying();
  void InitCarrier(float health, float speed);
};
