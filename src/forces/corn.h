// The corn: one cob per volley, straight at 10 units per second; a one-round clip, so every
// volley is followed by a reload of ten loops. At the top upgrade every third cob is a super
// cob, and the head shows the super look during the wait before it.
#pragma once

#include "engine/core/handle.h"
#include "forces/base_plant.h"

class FigureRenderer;

class Corn : public BasePlant {
 public:
  using BasePlant::MakeShot;
  using BasePlant::NextPhase;

  // The head's texture shift of the super look.
  static constexpr engine::Vec2 kSuperShift{0.044f, -0.83f};
  // The figure part that shows the super look.
  static constexpr const char* kHeadPart = "head";

  // Cobs fired since the last reset.
  int _ammoNumber = 0;
  bool _isSuper = false;
  // The fighter's drawing, whose head part takes the super look.
  engine::Ref<FigureRenderer> head;

  void Init() override;
  void AfterUpgrade() override;
  BaseAmmo* MakeShot() override;
  void RotateHead() override;
  void NextPhase(bool blend) override;
  void StartReload() override;
  void ShowAim() override;
  const PlantKindTuning* KindTuning() const override;

 private:
  void SetSuperLook(bool on);
};
