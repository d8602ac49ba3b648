// The controls whose hover follows the primary pointer button only, and the pictures that let
// presses through to the control beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/execute_events.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/button_only_left.h"
#include "screens/image_no_raycast.h"
#include "screens/raw_image_no_raycast.h"
#include "screens/toggle_only_left.h"

using engine::InputButton;
using engine::Object;
using engine::PointerEventData;
using engine::Selectable;

namespace {

// Sends hand-made pointer events to the left-button controls and reads back their hover state,
// then casts a pointer at the screen centre to see which object it meets. The fixture builds a
// canvas with a raycaster, and Part hangs 200 by 200 objects under it. HoverStates notes the
// control's state after each event, for comparison with kLeftOnly. Send goes straight to the
// target object, so no raycast takes part in the hover checks.
class OnlyLeft : public testing::Test {
 protected:
  void SetUp() override {
    Object& o = host.world().CreateObject("canvas");
    canvas = &o.AddComponent<engine::Canvas>();
    o.AddComponent<engine::GraphicRaycaster>();
  }
  Object& Part(const std::string& name) {
    Object& o = host.world().CreateObject(name, &canvas->object());
    o.AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
    return o;
  }
  template <class Handler>
  static void Send(Object& target, void (Handler::*fn)(PointerEventData&), InputButton button) {
    PointerEventData data(nullptr);
    data.button = button;
    engine::ExecuteEvents::Execute(&target, data, fn);
  }
  // The hover states a control goes through as pointers of each button enter and leave.
  template <class Control>
  std::vector<Selectable::SelectionState> HoverStates() {
    Object& o = Part("control");
    o.AddComponent<engine::Image>();
    auto& control = o.AddComponent<Control>();
    std::vector<Selectable::SelectionState> out;
    // One control takes the whole sequence, so the states build on each other. Left enters last,
    // so that the exits below start from a highlighted control.
    for (InputButton b : {InputButton::Right, InputButton::Middle, InputButton::Left}) {
      Send(o, &engine::PointerEnterHandler::OnPointerEnter, b);
      out.push_back(control.currentSelectionState());
    }
    Send(o, &engine::PointerExitHandler::OnPointerExit, InputButton::Right);
    out.push_back(control.currentSelectionState());
    Send(o, &engine::PointerExitHandler::OnPointerExit, InputButton::Left);
    out.push_back(control.currentSelectionState());
    return out;
  }
  engine::TestHost host;
  engine::Canvas* canvas = nullptr;
};

using S = Selectable::SelectionState;
// One entry for each event in HoverStates: enter right, enter middle, enter left, exit right, exit
// left. The fourth stays Highlighted because the right button's exit must not end the hover that
// the left button began.
const std::vector<S> kLeftOnly{S::Normal, S::Normal, S::Highlighted, S::Highlighted, S::Normal};

}  // namespace

TEST_F(OnlyLeft, AButtonHighlightsForTheLeftButtonOnly) {
  EXPECT_EQ(kLeftOnly, HoverStates<ButtonOnlyLeft>());
}

TEST_F(OnlyLeft, AToggleHighlightsForTheLeftButtonOnly) {
  EXPECT_EQ(kLeftOnly, HoverStates<ToggleOnlyLeft>());
}

TEST_F(OnlyLeft, PicturesWithoutRaycastLetTapsThroughToTheControlBeneath) {
  Object& button = Part("button");
  button.AddComponent<engine::Image>();
  button.AddComponent<ButtonOnlyLeft>();
  Part("logo").AddComponent<ImageNoRaycast>();
  Part("glow").AddComponent<RawImageNoRaycast>();

  auto& events = host.world().CreateObject("events").AddComponent<engine::EventSystem>();
  PointerEventData data(&events);
  data.position = {static_cast<float>(engine::Screen::width()) / 2,
                   static_cast<float>(engine::Screen::height()) / 2};
  std::vector<engine::RaycastResult> hits;
  events.RaycastAll(data, hits);
  // The assert ends the test on an empty or longer list before hits[0] is read. The pictures have
  // the button's size and parent, so one that took rays would add a second hit.
  ASSERT_EQ(1u, hits.size());
  EXPECT_EQ("button", hits[0].object()->name());
}
