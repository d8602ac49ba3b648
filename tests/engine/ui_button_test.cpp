// Controls: a button clicks for the primary pointer button only, while interactable and
// shown; its face is tinted for hover, press and the disabled state; a toggle flips and shows
// its mark; a slider lays out its fill and follows a primary drag.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/input/execute_events.h"
#include "engine/input/pointer_event_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

using namespace engine;

namespace {

// Gives each test its own host and world with one canvas. Tests build controls with Part and then
// call the pointer handlers directly through Send, so no hit testing or frame update decides which
// object gets an event.
class UiControls : public testing::Test {
 protected:
  void SetUp() override { canvas = &host.world().CreateObject("canvas").AddComponent<Canvas>(); }
  // With both anchors and the pivot at {0, 0}, `at` is the lower-left corner measured from the
  // parent's, and sizeDelta is the plain size. Without a parent the part goes on the canvas. The
  // caller adds the graphic or control itself.
  Object& Part(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
    Object& o = host.world().CreateObject(name, parent ? parent : &canvas->object());
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0});
    rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
  }
  // Sends one handler call with a pointer of `button` at a screen point.
  template <class Handler>
  void Send(Object& target, void (Handler::*fn)(PointerEventData&), InputButton button,
            Vec2 at = {}) {
    // Every call gets fresh event data, so nothing stored in it carries over from a press to the
    // release or click; what a control remembers must be in the control.
    PointerEventData data(nullptr);
    data.button = button;
    data.position = at;
    ExecuteEvents::Execute(&target, data, fn);
  }
  // Sends press, release and click in the order of a real click, whatever the button or the
  // control's state. Ignoring a wrong button or a disabled control is therefore left to the
  // control under test.
  void Click(Object& target, InputButton button) {
    Send(target, &PointerDownHandler::OnPointerDown, button);
    Send(target, &PointerUpHandler::OnPointerUp, button);
    Send(target, &PointerClickHandler::OnPointerClick, button);
  }
  TestHost host;
  Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiControls, AButtonClicksForThePrimaryButtonOnly) {
  Object& o = Part("button", {0, 0}, {100, 100});
  o.AddComponent<Image>();
  auto& button = o.AddComponent<Button>();
  int clicks = 0;
  // The listener refers to a local of the test, so it must not be called after the test body ends.
  button.onClick.AddListener([&] { ++clicks; });

  Click(o, InputButton::Right);
  Click(o, InputButton::Middle);
  EXPECT_EQ(0, clicks);
  Click(o, InputButton::Left);
  EXPECT_EQ(1, clicks);

  button.SetInteractable(false);
  Click(o, InputButton::Left);
  // Made interactable again so that only the inactive object can stop the Press below. The count
  // is checked once after both attempts, and must still be 1.
  button.SetInteractable(true);
  o.SetActive(false);
  button.Press();
  EXPECT_EQ(1, clicks);
  o.SetActive(true);
  button.Press();
  EXPECT_EQ(2, clicks);
}

TEST_F(UiControls, TheFaceIsTintedForItsState) {
  Object& o = Part("button", {0, 0}, {100, 100});
  auto& face = o.AddComponent<Image>();
  // A colour other than white, so that the checks can tell the image's own colour from the tint
  // laid over it.
  face.color = {1, 0.5f, 0, 1};
  auto& button = o.AddComponent<Button>();
  button.colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
  button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  EXPECT_EQ(Color::white(), face.tint);

  Send(o, &PointerEnterHandler::OnPointerEnter, InputButton::Left);
  EXPECT_EQ(Selectable::SelectionState::Highlighted, button.currentSelectionState());
  EXPECT_EQ(Color(0.9f, 0.9f, 0.9f, 1), face.tint);
  Send(o, &PointerDownHandler::OnPointerDown, InputButton::Right);  // not a press
  EXPECT_EQ(Selectable::SelectionState::Highlighted, button.currentSelectionState());
  Send(o, &PointerDownHandler::OnPointerDown, InputButton::Left);
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), face.tint);
  // The drawn colour is the product by channel: {1, 0.5, 0, 1} times {0.5, 0.5, 0.5, 1} gives
  // {0.5, 0.25, 0, 1}.
  EXPECT_EQ(Color(0.5f, 0.25f, 0, 1), face.drawnColor());  // its own colour stays
  Send(o, &PointerUpHandler::OnPointerUp, InputButton::Left);
  // After the release the pointer is still over the button, so it takes the exit to bring the tint
  // back to white.
  Send(o, &PointerExitHandler::OnPointerExit, InputButton::Left);
  EXPECT_EQ(Color::white(), face.tint);

  button.SetInteractable(false);
  EXPECT_EQ(Selectable::SelectionState::Disabled, button.currentSelectionState());
  EXPECT_EQ(button.colors.disabledColor, face.tint);
  // Hiding forgets the pointer.
  button.SetInteractable(true);
  Send(o, &PointerEnterHandler::OnPointerEnter, InputButton::Left);
  // No exit event is sent here: the button must drop the hover by itself when hidden, or it would
  // come back highlighted with no pointer over it.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_FALSE(button.isPointerInside());
  EXPECT_EQ(Color::white(), face.tint);
}

TEST_F(UiControls, AToggleFlipsAndShowsItsMark) {
  Object& o = Part("toggle", {0, 0}, {100, 100});
  o.AddComponent<Image>();
  auto& mark = Part("mark", {0, 0}, {50, 50}, &o).AddComponent<Image>();
  auto& toggle = o.AddComponent<Toggle>();
  toggle.graphic = &mark;
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

  Click(o, InputButton::Right);
  // Also shows that a new toggle starts on, which is why the first left click turns it off.
  EXPECT_TRUE(toggle.isOn());
  Click(o, InputButton::Left);
  EXPECT_FALSE(toggle.isOn());
  // The mark is hidden by disabling its component; its object stays active.
  EXPECT_FALSE(mark.enabled());
  toggle.SetIsOn(false);  // no change, nothing heard
  // Setting without notice still updates the mark but calls no listener, so the list holds just
  // the false from the click.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(mark.enabled());
  EXPECT_EQ(std::vector<bool>{false}, heard);
}

TEST_F(UiControls, ASliderLaysOutItsFillAndFollowsADrag) {
  Object& area = Part("area", {100, 0}, {400, 40});
  RectTransform& fill = *Part("fill", {0, 0}, {0, 0}, &area).GetComponent<RectTransform>();
  // Stretched over its parent, the fill gets its extent from its anchors, and these are what the
  // slider moves.
  fill.Stretch();
  auto& slider = area.AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.minValue = 0;
  slider.maxValue = 10;
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

  // 2.5 in the range 0 to 10 is a quarter, so the fill runs from anchor 0 to 0.25.
  slider.SetValue(2.5f);
  EXPECT_FLOAT_EQ(0.25f, fill.anchorMax.x);
  EXPECT_FLOAT_EQ(0, fill.anchorMin.x);
  slider.direction = Slider::Direction::RightToLeft;
  slider.SetValue(14);  // clamped
  EXPECT_FLOAT_EQ(0, fill.anchorMin.x);
  // From right to left the fill keeps its right edge at 1 and moves the left one to 1 - 0.75 =
  // 0.25.
  slider.SetValue(7.5f);
  EXPECT_FLOAT_EQ(0.25f, fill.anchorMin.x);
  EXPECT_FLOAT_EQ(1, fill.anchorMax.x);

  // A press at three quarters of its length (the canvas has scale 1 here).
  slider.direction = Slider::Direction::LeftToRight;
  Send(area, &PointerDownHandler::OnPointerDown, InputButton::Right, {400, 20});
  EXPECT_FLOAT_EQ(7.5f, slider.value());
  // The area starts at x 100 and is 400 wide, so x 400 is (400 - 100) / 400 = 0.75, or 7.5. The
  // slider already has that value, so the listener hears nothing.
  Send(area, &PointerDownHandler::OnPointerDown, InputButton::Left, {400, 20});
  EXPECT_FLOAT_EQ(7.5f, slider.value());
  // x 200 is a quarter of the way along, which gives 2.5.
  Send(area, &DragHandler::OnDrag, InputButton::Left, {200, 20});
  EXPECT_FLOAT_EQ(2.5f, slider.value());
  slider.SetInteractable(false);
  // x 500 is the far end and would give 10 if the slider were still interactable.
  Send(area, &DragHandler::OnDrag, InputButton::Left, {500, 20});
  EXPECT_FLOAT_EQ(2.5f, slider.value());
  // One entry for each real change: 2.5, the 14 clamped to 10, 7.5, and 2.5 from the drag.
  EXPECT_EQ((std::vector<float>{2.5f, 10, 7.5f, 2.5f}), heard);
}
