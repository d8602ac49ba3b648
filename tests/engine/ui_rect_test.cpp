// Rectangles of the UI: anchors, pivot, position and size inside the parent, the canvas that
// covers the screen at its scale, nesting, the scale of a popup about its pivot, and the way
// back from a screen point.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// 1280 x 720 pixels under a canvas 1280 units high: 2275.56 x 1280 units.
constexpr float kScale = 720.0f / 1280.0f;
constexpr float kW = 1280.0f / kScale;

// The tolerance of a hundredth serves both canvas units and pixels. It absorbs the rounding of the
// division by the scale, which has no exact result for widths such as 2275.56.
void ExpectRect(const Rect& want, const Rect& got) {
  EXPECT_NEAR(want.x, got.x, 1e-2f);
  EXPECT_NEAR(want.y, got.y, 1e-2f);
  EXPECT_NEAR(want.width, got.width, 1e-2f);
  EXPECT_NEAR(want.height, got.height, 1e-2f);
}

class UiRect : public testing::Test {
 protected:
  void SetUp() override {
    canvas = &host.world().CreateObject("canvas").AddComponent<Canvas>();
    canvas->scaleFactor = kScale;
  }
  // Without a parent the new rectangle hangs directly under the canvas, so its anchors are
  // fractions of 2275.56 x 1280 units.
  RectTransform& Make(const std::string& name, Object* parent = nullptr) {
    return host.world()
        .CreateObject(name, parent ? parent : &canvas->object())
        .AddComponent<RectTransform>();
  }
  TestHost host{TestHostOptions{1.0f / 60, 1, 1280, 720}};
  Canvas* canvas = nullptr;
};

struct PlaceCase {
  std::string name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect want;  // canvas units
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages. Without
// it the case would be shown as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << c.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class UiPlace : public UiRect, public testing::WithParamInterface<PlaceCase> {};

TEST_F(UiRect, TheCanvasCoversTheScreenAtItsScale) {
  // The canvas object was given no RectTransform by hand: adding the Canvas brings one along.
  const RectTransform& rt = *canvas->GetComponent<RectTransform>();
  ExpectRect({0, 0, kW, 1280}, rt.canvasRect());
  ExpectRect({0, 0, 1280, 720}, rt.screenRect());
  // A larger window: still 1280 units high, wider by the window's shape.
  Screen::SetSize(1920, 1080);
  // The scale does not follow the window by itself here, so the test sets it after the resize.
  // 1920 / 0.84375 gives 2275.56 units.
  canvas->scaleFactor = 1080.0f / 1280;
  ExpectRect({0, 0, 1920 * 1280.0f / 1080, 1280}, rt.canvasRect());
  ExpectRect({0, 0, 1920, 1080}, rt.screenRect());
}

// The size is the anchors' span of the parent plus sizeDelta. The pivot sits at the same fraction
// of that span, moved by the position, and the lower left corner is the pivot minus pivot times
// size. For "stretched over all" the height is 1280 - 40 = 1240, the pivot's y is 0.75 * 1280 - 5
// = 955, and the bottom is 955 - 0.75 * 1240 = 25.
TEST_P(UiPlace, SitsWhereItsAnchorsPivotAndSizeSay) {
  const PlaceCase& c = GetParam();
  RectTransform& rt = Make("part");
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.position;
  rt.sizeDelta = c.size;
  ExpectRect(c.want, rt.canvasRect());
  const Rect& w = c.want;
  ExpectRect({w.x * kScale, w.y * kScale, w.width * kScale, w.height * kScale}, rt.screenRect());
}

// The first three cases have both anchors on one point, so sizeDelta is the size itself. Where the
// anchors differ along an axis, sizeDelta is added to their span: -100 along the top leaves kW -
// 100, and 0 between the quarter anchors leaves kW / 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiPlace,
    testing::Values(
        PlaceCase{"centred",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0, 0},
                  {100, 50},
                  {kW / 2 - 50, 615, 100, 50}},
        PlaceCase{
            "top left corner", {0, 1}, {0, 1}, {0, 1}, {36, -32}, {460, 112}, {36, 1136, 460, 112}},
        PlaceCase{"bottom right by its own corner",
                  {1, 0},
                  {1, 0},
                  {1, 0},
                  {-10, 10},
                  {200, 100},
                  {kW - 210, 10, 200, 100}},
        PlaceCase{"stretched along the top",
                  {0, 1},
                  {1, 1},
                  {0.5f, 1},
                  {0, 0},
                  {-100, 80},
                  {50, 1200, kW - 100, 80}},
        PlaceCase{"stretched over all, pivot off centre",
                  {0, 0},
                  {1, 1},
                  {0.25f, 0.75f},
                  {5, -5},
                  {-20, -40},
                  {10, 25, kW - 20, 1240}},
        PlaceCase{"between anchors",
                  {0.25f, 0.5f},
                  {0.75f, 0.5f},
                  {0.5f, 0.5f},
                  {0, 100},
                  {0, 60},
                  {kW / 4, 710, kW / 2, 60}}),
    [](const testing::TestParamInfo<PlaceCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique within the suite. "top left corner" becomes "top_left_corner". The cast matters
      // because isalnum is undefined for negative char values.
      std::string name;
      for (char ch : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(UiRect, OffsetsAreTheCornersFromTheirAnchors) {
  RectTransform& rt = Make("panel");
  rt.Stretch(8);
  ExpectRect({8, 8, kW - 16, 1264}, rt.canvasRect());
  EXPECT_EQ(Vec2(8, 8), rt.offsetMin());
  EXPECT_EQ(Vec2(-8, -8), rt.offsetMax());
  // The new pivot comes before the offsets, which must give the same corners for any pivot. The
  // anchors are still stretched from above, so the height is 1280 - 20 - 40 = 1220.
  rt.pivot = {0, 1};
  rt.SetOffsets({10, 20}, {-30, -40});
  ExpectRect({10, 20, kW - 40, 1220}, rt.canvasRect());
}

TEST_F(UiRect, AChildIsPlacedInItsParentsRectangle) {
  RectTransform& bar = Make("bar");
  bar.SetAnchors({0.5f, 1});
  bar.pivot = {0.5f, 1};
  bar.anchoredPosition = {0, -44};
  bar.sizeDelta = {980, 60};
  RectTransform& fill = Make("fill", &bar.object());
  fill.Stretch(8);
  // Only the right anchor moves, so both 8-unit margins stay: the width is 0.5 * 980 - 16 = 474,
  // starting 8 units inside the bar.
  fill.anchorMax.x = 0.5f;  // half full
  RectTransform& mark = Make("mark", &bar.object());
  // Anchored at three quarters of the bar's top edge, 735 units in. The default pivot is the
  // middle, so the mark is centred there and reaches 50 units above the bar.
  mark.SetAnchors({0.75f, 1});
  mark.anchoredPosition = {0, 0};
  mark.sizeDelta = {40, 100};

  const float left = kW / 2 - 490;
  ExpectRect({left, 1176, 980, 60}, bar.canvasRect());
  ExpectRect({left + 8, 1184, 490 - 16, 44}, fill.canvasRect());
  ExpectRect({left + 735 - 20, 1236 - 50, 40, 100}, mark.canvasRect());
  // A plain object between them passes the rectangle on.
  Object& group = host.world().CreateObject("group", &bar.object());
  RectTransform& inGroup = Make("inGroup", &group);
  inGroup.Stretch();
  ExpectRect(bar.canvasRect(), inGroup.canvasRect());
}

TEST_F(UiRect, ScaleShrinksAboutThePivotAndScreenPointsComeBack) {
  RectTransform& popup = Make("popup");
  popup.pivot = {0, 0};
  popup.SetAnchors({0.5f, 0.5f});
  popup.sizeDelta = {400, 200};
  RectTransform& button = Make("button", &popup.object());
  button.SetAnchors({1, 1});
  button.pivot = {1, 1};
  button.sizeDelta = {100, 100};
  // The pivot is the popup's lower left corner at the canvas centre, so that corner stays put
  // while the size halves. The button shrinks with its parent: its left edge moves to 200 - 50 =
  // 150 units from the corner.
  popup.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  ExpectRect({kW / 2, 640, 200, 100}, popup.canvasRect());
  ExpectRect({kW / 2 + 150, 690, 50, 50}, button.canvasRect());

  Vec2 local;
  // The point is the button's middle in canvas units, turned into pixels. The result is in the
  // button's own unscaled units: 25 canvas units from the pivot at half scale are 50 local ones.
  ASSERT_TRUE(button.ScreenPointToLocal(Vec2(kW / 2 + 175, 715) * kScale, local));
  EXPECT_NEAR(-50, local.x, 1e-2f);  // the middle of the button, relative to its pivot
  EXPECT_NEAR(-50, local.y, 1e-2f);
  // A zero scale flattens everything to a point and has no inverse, so the call must report
  // failure instead of dividing by zero.
  popup.transform().SetLocalScale({0, 0, 0});  // a popup at the start of its scale-in
  EXPECT_FALSE(button.ScreenPointToLocal({640, 360}, local));
}

TEST_F(UiRect, ThePlaceMatrixIsTheTransformsOwnToTheLastBit) {
  RectTransform& part = Make("part");
  part.anchorMin = {0.25f, 0.25f};
  part.anchorMax = {0.75f, 0.75f};
  part.anchoredPosition = {12.5f, -3};
  const Rect parent{-640, -360, 1280, 720};
  struct Case {
    float turn;
    Vec3 scale;
  };
  // No turn, a turn of -0 (whose sines differ in sign), a real turn; plain, mirrored and flat
  // scales.
  for (const Case& c : {Case{0, {1, 1, 1}}, Case{0, {-1, 0.5f, 0}}, Case{-0.0f, {2, -3, 1}},
                        Case{30, {1, 1, 1}}, Case{-45, {0.5f, -2, 1}}}) {
    part.transform().SetLocalEulerAngles({0, 0, c.turn});
    part.transform().SetLocalScale(c.scale);
    const Affine got = part.LocalMatrixIn(parent);
    const Vec2 size{parent.width, parent.height};
    // The pivot's place in the parent: lower left corner, plus the lower anchor, plus the pivot's
    // share of the span, plus the position. In x this is -640 + 320 + 320 + 12.5 = 12.5. Float
    // sums depend on their order, so regrouping the terms could break the exact comparison below.
    const Vec2 at = Vec2{parent.x, parent.y} + Vec2::Scale(part.anchorMin, size) +
                    Vec2::Scale(Vec2::Scale(part.anchorMax - part.anchorMin, size), part.pivot) +
                    part.anchoredPosition;
    // The angle is read back from the transform, not taken from the case, so both matrices start
    // from the angle as it is stored.
    const Affine want =
        Affine::TRS({at, 0}, {0, 0, part.transform().localEulerAngles().z}, c.scale);
    // Comparing bits tells 0 from -0, which a float comparison treats as equal. The translation
    // below is compared by value only.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(want.m[i][j]),
                  std::bit_cast<std::uint32_t>(got.m[i][j]))
            << "turn " << c.turn << " at " << i << "," << j;
    EXPECT_EQ(want.t.x, got.t.x);
    EXPECT_EQ(want.t.y, got.t.y);
  }
}

}  // namespace
