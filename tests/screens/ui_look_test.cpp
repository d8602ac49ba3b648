// The game's way of building screens: parts placed by anchors, labels that let presses
// through, buttons that tint their face, and interface texts filling the toolkit's labels.
#include "screens/ui_look.h"

#include <gtest/gtest.h>

#include "content/localized_ui_text.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/button_only_left.h"

using ui_look::Place;

namespace {

// Builds small pieces of interface through the ui_look helpers on a canvas of fixed size and
// checks the resulting rectangles, press targets, tints and texts. The 1280 by 720 screen set in
// the fixture is what the expected rectangles are worked out from, so changing it changes them
// too.
class UiLook : public testing::Test {
 protected:
  void SetUp() override {
    canvas = &host.world().CreateObject("canvas").AddComponent<engine::Canvas>();
  }
  engine::TestHost host{engine::TestHostOptions{1.0f / 60, 1, 1280, 720}};
  engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiLook, PartsLabelsAndButtons) {
  engine::Object& panel =
      ui_look::Node(canvas->object(), "panel", Place::At({1, 1}, {1, 1}, {-10, -20}, {300, 100}));
  // The panel's top right corner hangs 10 left of and 20 below the canvas corner, at (1270, 700).
  // Taking off 300 by 100 gives the lower left corner (970, 600), as y grows upwards.
  EXPECT_EQ(engine::Rect(970, 600, 300, 100),
            panel.GetComponent<engine::RectTransform>()->canvasRect());
  engine::Object& inner = ui_look::Node(panel, "inner", Place::Fill(10));
  EXPECT_EQ(engine::Rect(980, 610, 280, 80),
            inner.GetComponent<engine::RectTransform>()->canvasRect());

  engine::Text& label = ui_look::Label(panel, "label", Place::Fill(), "得分", 40);
  EXPECT_FALSE(label.raycastTarget);
  EXPECT_GT(label.outline, 0);

  ButtonOnlyLeft& button =
      ui_look::RoundButton(canvas->object(), "button", Place::Fill(), {1, 0.5f, 0, 1}, 40);
  auto* face = dynamic_cast<engine::Image*>(button.targetGraphic.get());
  ASSERT_NE(nullptr, face);
  EXPECT_EQ("Face", face->object().name());
  EXPECT_TRUE(button.GetComponent<engine::Image>()->raycastTarget);  // the rim takes presses
  // The tint is read with no frame run in between, so it has to change at once.
  button.SetInteractable(false);
  EXPECT_EQ(button.colors.disabledColor, face->tint);
}

TEST_F(UiLook, InterfaceTextsFillTheToolkitsLabels) {
  ui_look::InstallLabelWriter();
  engine::Object& o = ui_look::Node(canvas->object(), "caption", Place::Fill());
  // The label comes before the localized text, which fills it while being added: the check below
  // runs no frame.
  auto& label = o.AddComponent<engine::Text>();
  o.AddComponent<LocalizedUIText>(TEXT_ID::SCORE);
  EXPECT_EQ(LocalizedUIText::TextFor(TEXT_ID::SCORE).value(), label.text);
  engine::Object& bare = ui_look::Node(canvas->object(), "bare", Place::Fill());
  bare.AddComponent<LocalizedUIText>(TEXT_ID::SCORE);  // no label: nothing to fill
}
