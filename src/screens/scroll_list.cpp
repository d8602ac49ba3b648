/*
 * Turns drags, wheel notches and direct settings into one normalized position, then derives
 * everything visible from it. Input goes through MoveBy to SetVerticalNormalizedPosition and on to
 * Refresh, which moves the content and culls its rows. LateTick repeats Refresh, so a list whose
 * height or rows changed is placed again without being told.
 */
#include "screens/scroll_list.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/input/pointer_event_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

// A row may stick out of the viewport by this much and still count as inside.
constexpr float kSlack = 2;

}  // namespace

float ScrollList::Range() const {
  const auto* view = GetComponent<engine::RectTransform>();
  const engine::RectTransform* list = content.get();
  if (!view || !list) return 0;
  return std::max(0.0f, list->sizeDelta.y - view->rect().height);
}

void ScrollList::SetVerticalNormalizedPosition(float value) {
  position_ = std::clamp(value, 0.0f, 1.0f);
  Refresh();
}

// Positive units move down the list: with a range of 1000, 120 units take position 1 to 0.88. A
// list that fits is pinned to its top, which also avoids dividing by zero.
void ScrollList::MoveBy(float units) {
  const float range = Range();
  if (range <= 0) {
    SetVerticalNormalizedPosition(1);
    return;
  }
  SetVerticalNormalizedPosition(position_ - units / range);
}

// A drag needs no start state, since OnDrag uses only each event's delta.
void ScrollList::OnInitializePotentialDrag(engine::PointerEventData&) {}

void ScrollList::OnDrag(engine::PointerEventData& data) {
  const engine::Canvas* canvas = GetComponent<engine::RectTransform>()
                                     ? GetComponent<engine::RectTransform>()->rootCanvas()
                                     : nullptr;
  // Screen pixels become canvas units: 60 pixels at scale 0.5 move the list 120 units.
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
  // Screen y grows upwards: dragging the list up shows what lies below.
  MoveBy(data.delta.y / scale);
}

void ScrollList::OnScroll(engine::PointerEventData& data) {
  MoveBy(-data.scrollDelta.y * kWheelStep);
}

void ScrollList::LateTick() {
  Refresh();
}

bool ScrollList::IsSection(const engine::Object& o) const {
  for (const auto& ref : sections)
    if (const engine::RectTransform* rt = ref.get(); rt && &rt->object() == &o) return true;
  return false;
}

// Offsets add up through the parents: a row at -138 in a section at -210 has its top at 348.
float ScrollList::RowTop(const engine::Object& row) const {
  float top = 0;
  const engine::RectTransform* list = content.get();
  for (const engine::Object* o = &row; o && list && o != &list->object(); o = o->parent())
    if (const auto* rt = o->GetComponent<engine::RectTransform>()) top -= rt->anchoredPosition.y;
  return top;
}

bool ScrollList::RowShown(const engine::Object& row) const {
  const auto* view = GetComponent<engine::RectTransform>();
  const auto* rt = row.GetComponent<engine::RectTransform>();
  const engine::RectTransform* list = content.get();
  if (!view || !rt || !list) return true;
  const float offset = list->anchoredPosition.y;
  const float top = RowTop(row);
  const float bottom = top + rt->sizeDelta.y;
  return top >= offset - kSlack && bottom <= offset + view->rect().height + kSlack;
}

// This owns the graphics' enabled flag, so hide a part by its object's activity instead.
void ScrollList::Cull(engine::Object& row) {
  const bool shown = RowShown(row);
  for (engine::Graphic* g : row.GetComponentsInChildren<engine::Graphic>(true))
    if (g->enabled() != shown) g->SetEnabled(shown);
}

void ScrollList::Refresh() {
  engine::RectTransform* list = content.get();
  if (!list) return;
  list->anchoredPosition.y = (1 - position_) * Range();
  for (engine::Object* child : list->object().children()) {
    // A section is culled row by row, because one taller than the viewport would otherwise vanish
    // whole.
    if (!IsSection(*child)) {
      Cull(*child);
      continue;
    }
    for (engine::Object* row : child->children()) Cull(*row);
  }
}
