// Sizes a screen-space root canvas to the screen: the canvas is always 1280 units high, so
// the screens' layouts keep their proportions and stay sharp at any window size. It writes
// the canvas only when the factor really changes, and gives the canvas factor 1 back when it
// is switched off. `scaleFactor` remembers the last factor any scaler computed; the level map
// reads it to turn design pixels into world units.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Canvas;
}

class CanvasScalerTQ : public engine::Component {
 public:
  static constexpr float kDesignHeight = 1280;

  engine::Ref<engine::Canvas> m_Canvas;
  float m_PrevScaleFactor = 1;
  float m_PrevReferencePixelsPerUnit = 100;
  // Screen height / 1280 as last computed; 1 before any scaler ran. Outlives scenes.
  static inline float scaleFactor = 1;

  void OnCreate() override;
  void OnActivate() override;
  void Tick() override;
  void OnDeactivate() override;

  // Computes the factor for the screen and applies it to a screen-space root canvas; nothing
  // for a nested or world-space canvas.
  void Handle();
  void SetScaleFactor(float value);
  void SetReferencePixelsPerUnit(float value);
};
