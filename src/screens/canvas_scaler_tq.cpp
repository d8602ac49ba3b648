#include "screens/canvas_scaler_tq.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

void CanvasScalerTQ::OnCreate() {
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  if (canvas && !canvas->worldCamera) canvas->worldCamera = engine::Camera::main();
}

void CanvasScalerTQ::OnActivate() {
  m_Canvas = GetComponent<engine::Canvas>();
  Handle();
}

void CanvasScalerTQ::Tick() {
  Handle();
  // The desktop screen is always landscape: there is no device turning to follow.
}

void CanvasScalerTQ::OnDeactivate() {
  SetScaleFactor(1);
  SetReferencePixelsPerUnit(100);
}

void CanvasScalerTQ::Handle() {
  const engine::Canvas* canvas = m_Canvas.get();
  if (!canvas || !canvas->isRootCanvas() || !canvas->screenSpace()) return;
  // A window of no height (minimised) has nothing to fit; the last factor stays.
  if (engine::Screen::height() <= 0) return;
  scaleFactor = 1;
  scaleFactor = static_cast<float>(engine::Screen::height()) / kDesignHeight;
  SetScaleFactor(scaleFactor);
  SetReferencePixelsPerUnit(100);
}

void CanvasScalerTQ::SetScaleFactor(float value) {
  if (value == m_PrevScaleFactor) return;
  m_PrevScaleFactor = value;
  if (engine::Canvas* canvas = m_Canvas.get()) canvas->scaleFactor = value;
}

void CanvasScalerTQ::SetReferencePixelsPerUnit(float value) {
  if (value == m_PrevReferencePixelsPerUnit) return;
  m_PrevReferencePixelsPerUnit = value;
  if (engine::Canvas* canvas = m_Canvas.get()) canvas->referencePixelsPerUnit = value;
}
