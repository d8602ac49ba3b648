// A vertical scroll view for the shop's and the achievements' lists: a viewport (this object's
// rectangle) over a taller content rectangle anchored at its top. The vertical position runs
// from 1 (the top of the list) to 0 (its bottom), as the end-of-level offers set it; a drag on
// the list or the mouse wheel moves it. The canvas has no clipping, so a row that is not wholly
// inside the viewport is not drawn and takes no press (its graphics are switched off); the
// rows' own visibility, which the lists stack by, is left alone.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/event_handlers.h"

namespace engine {
class RectTransform;
}

class ScrollList : public engine::Component,
                   public engine::InitializePotentialDragHandler,
                   public engine::DragHandler,
                   public engine::ScrollHandler {
 public:
  // Canvas units the wheel moves the list per notch.
  static constexpr float kWheelStep = 120;

  engine::Ref<engine::RectTransform> content;
  // Children of the content that are lists of their own (sections stacked one under another):
  // their children are the rows.
  std::vector<engine::Ref<engine::RectTransform>> sections;

  float verticalNormalizedPosition() const { return position_; }
  // Clamped to 0..1; the content and the rows follow at once.
  void SetVerticalNormalizedPosition(float value);

  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnScroll(engine::PointerEventData& data) override;
  void LateTick() override;

  // Places the content by the position and shows exactly the rows inside the viewport.
  void Refresh();
  // Whether a row of the content is drawn now (wholly inside the viewport).
  bool RowShown(const engine::Object& row) const;
  // Canvas units from the content's top to the row's top.
  float RowTop(const engine::Object& row) const;

 private:
  // Canvas units the content is taller than the viewport (0 or more).
  float Range() const;
  bool IsSection(const engine::Object& o) const;
  void Cull(engine::Object& row);
  void MoveBy(float units);
  float position_ = 1;
};
