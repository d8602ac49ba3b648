// What a canvas puts into the draw list: its graphics in hierarchy order, in screen pixels
// over the world, canvases by their sorting order, nothing of hidden parts; and the shapes of
// the images (round corners, fills, the soft shadow), texts and raw images.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_polygon.h"

using namespace engine;

namespace {

constexpr float kScale = 0.5f;  // a 640-pixel-high screen

class UiDraw : public testing::Test {
 protected:
  void SetUp() override { canvas = &MakeCanvas("canvas"); }
  Canvas& MakeCanvas(const std::string& name) {
    auto& c = host.world().CreateObject(name).AddComponent<Canvas>();
    c.scaleFactor = kScale;
    return c;
  }
  // A graphic of type T on a new part: `size` units with its lower-left corner at `at`.
  template <class T>
  T& Part(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
    Object& o = host.world().CreateObject(name, parent ? parent : &canvas->object());
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0});
    rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o.AddComponent<T>();
  }
  std::vector<DrawItem> Frame() {
    renderer.BuildFrame(host.world());
    return renderer.list().items();
  }
  static std::vector<std::string> Owners(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (const DrawItem& i : items) out.push_back(i.owner);
    return out;
  }
  // The screen-pixel bounds of a mesh item.
  static Rect MeshBounds(const DrawItem& item) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vec3& v : item.mesh->vertices) {
      const Vec2 p = item.transform.Apply(v).xy();
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  TestHost host{TestHostOptions{1.0f / 60, 1, 960, 640}};
  FrameRenderer renderer;
  Canvas* canvas = nullptr;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UiDraw, GraphicsAreDrawnInHierarchyOrderOverTheWorld) {
  Object& world = host.world().CreateObject("field");
  world.AddComponent<SpriteRenderer>();
  auto& back = Part<Image>("back", {0, 0}, {400, 400});
  Part<Image>("front", {10, 10}, {50, 50});
  Part<Image>("child", {5, 5}, {20, 20}, &back.object());
  Object& hidden = host.world().CreateObject("hidden", &canvas->object());
  hidden.AddComponent<RectTransform>();
  hidden.AddComponent<Image>();
  hidden.SetActive(false);
  auto& off = Part<Image>("disabled", {0, 0}, {10, 10});
  off.SetEnabled(false);

  const auto items = Frame();
  EXPECT_EQ((Names{"field", "back", "child", "front"}), Owners(items));
  EXPECT_FALSE(items[0].screenSpace);
  EXPECT_TRUE(items[1].screenSpace);

  // Moving a part to the front changes the order; a later canvas of a higher order lies on
  // top, whatever the creation order.
  back.object().SetAsLastSibling();
  Canvas& popups = MakeCanvas("popups");
  popups.sortingOrder = 5;
  Part<Image>("popup", {0, 0}, {10, 10}, &popups.object());
  canvas->sortingOrder = 9;
  EXPECT_EQ((Names{"field", "popup", "front", "back", "child"}), Owners(Frame()));
}

TEST_F(UiDraw, APlainImageIsASpriteInScreenPixels) {
  auto& image = Part<Image>("image", {100, 40}, {200, 80});
  image.color = {1, 0, 0, 1};
  image.sprite = "atlas";
  image.uvRect = {0.5f, 0, 0.5f, 0.25f};
  const auto items = Frame();
  ASSERT_EQ(1u, items.size());
  const DrawItem& item = items[0];
  EXPECT_EQ(DrawItem::Kind::Sprite, item.kind);
  const Vec2 lo = item.transform.Apply({item.spriteRect.xMin(), item.spriteRect.yMin(), 0}).xy();
  const Vec2 hi = item.transform.Apply({item.spriteRect.xMax(), item.spriteRect.yMax(), 0}).xy();
  EXPECT_EQ(Vec2(50, 20), lo);
  EXPECT_EQ(Vec2(150, 60), hi);
  EXPECT_EQ("atlas", item.material.texture);
  EXPECT_EQ(Vec2(0.5f, 0), item.material.textureOffset);
  EXPECT_EQ(Vec2(0.5f, 0.25f), item.material.textureScale);
  EXPECT_EQ(Color(1, 0, 0, 1), item.material.color);
}

TEST_F(UiDraw, RoundCornersFillsAndShadowKeepToTheirShapes) {
  auto& round = Part<Image>("round", {0, 0}, {200, 100});
  round.cornerRadius = 500;  // at most half the shorter side
  round.topColor = Color{0, 0, 1, 1};
  auto& shadow = round.object().AddComponent<Shadow>();
  shadow.effectDistance = {0, -10};
  shadow.softness = 20;
  auto& bar = Part<Image>("bar", {0, 200}, {400, 40});
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.25f;
  bar.fillOrigin = 1;  // from the right
  auto& pie = Part<Image>("pie", {400, 0}, {100, 100});
  pie.type = Image::Type::Filled;
  pie.fillMethod = Image::FillMethod::Radial360;
  pie.fillOrigin = 2;  // from the top, clockwise: the right half at 0.5
  pie.fillAmount = 0.5f;
  auto& empty = Part<Image>("empty", {0, 300}, {10, 10});
  empty.type = Image::Type::Filled;
  empty.fillAmount = 0;

  const auto items = Frame();
  ASSERT_EQ((Names{"round shadow", "round", "bar", "pie"}), Owners(items));
  const Rect soft = MeshBounds(items[0]);
  EXPECT_NEAR(-5, soft.x, 1e-3f);  // 10 units out (half the softness) at half scale
  EXPECT_NEAR(-10, soft.y, 1e-3f);
  EXPECT_NEAR(110, soft.width, 1e-3f);
  const Mesh& mesh = *items[1].mesh;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec2 p = mesh.vertices[i].xy();
    // Every point of a capsule lies within 50 of its middle line.
    const Vec2 c{std::clamp(p.x, 50.0f, 150.0f), 50};
    EXPECT_NEAR(50, Vec2::Distance(p, c), 1e-2f);
    EXPECT_NEAR(1 - p.y / 100, mesh.colors[i].r, 1e-4f);  // white below, blue at the top
  }
  const Rect bars = MeshBounds(items[2]);
  EXPECT_NEAR(150, bars.x, 1e-3f);
  EXPECT_NEAR(50, bars.width, 1e-3f);
  const Rect half = MeshBounds(items[3]);
  EXPECT_NEAR(225, half.x, 1e-3f);  // the pie's middle
  EXPECT_NEAR(25, half.width, 1e-3f);
  EXPECT_NEAR(50, half.height, 1e-3f);
}

TEST_F(UiDraw, TextsCarryTheirBoxAlignmentAndOutline) {
  auto& boxed = Part<Text>("boxed", {100, 100}, {300, 80});
  boxed.text = "得分";
  boxed.fontSize = 40;
  boxed.alignment = TextAnchor::MiddleRight;
  boxed.outline = 0.1f;
  auto& loose = Part<Text>("loose", {100, 300}, {300, 80});
  loose.text = "12500";
  loose.alignment = TextAnchor::LowerCenter;
  loose.wrap = false;
  Part<Text>("nothing", {0, 0}, {10, 10});

  const auto items = Frame();
  ASSERT_EQ((Names{"boxed", "loose"}), Owners(items));
  const DrawItem& a = items[0];
  EXPECT_EQ(DrawItem::Kind::Text, a.kind);
  EXPECT_EQ("得分", a.text);
  EXPECT_FLOAT_EQ(40, a.textSize);  // twenty pixels through the transform's half scale
  EXPECT_FLOAT_EQ(kScale, a.transform.m[1][1]);
  EXPECT_EQ(Rect(0, 0, 300, 80), a.spriteRect);
  EXPECT_EQ(Vec2(50, 50), a.transform.Apply({0, 0, 0}).xy());
  EXPECT_FLOAT_EQ(1, a.material.floats.at("alignX"));
  EXPECT_FLOAT_EQ(0.5f, a.material.floats.at("alignY"));
  EXPECT_FLOAT_EQ(0.1f, a.material.floats.at("outline"));
  const DrawItem& b = items[1];
  EXPECT_EQ(0, b.spriteRect.width);  // no box: it hangs at the bottom middle
  EXPECT_EQ(Vec2(125, 150), b.transform.Apply({0, 0, 0}).xy());
  EXPECT_FALSE(b.material.floats.count("outline"));
}

TEST_F(UiDraw, ShapesAndRawImages) {
  auto& crown = Part<UiPolygon>("crown", {0, 0}, {100, 100});
  crown.points = {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.4f}, {0, 1}};  // concave
  crown.outlineWidth = 4;
  auto& raw = Part<RawImage>("raw", {200, 0}, {100, 100});
  raw.texture = "sheet";
  raw.uvRect = {0.25f, 0.5f, 2, 1};
  raw.materialFloats["blend"] = 0.5f;

  const auto items = Frame();
  ASSERT_EQ((Names{"crown", "raw"}), Owners(items));
  const Mesh& mesh = *items[0].mesh;
  // The fill is the last five points, in three triangles; the dip is not filled.
  ASSERT_GE(mesh.vertices.size(), 5u);
  const int first = static_cast<int>(mesh.vertices.size()) - 5;
  int fill = 0;
  float area = 0;
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    if (mesh.triangles[t] < first) continue;
    ++fill;
    const Vec2 p = mesh.vertices[mesh.triangles[t]].xy(),
               q = mesh.vertices[mesh.triangles[t + 1]].xy(),
               r = mesh.vertices[mesh.triangles[t + 2]].xy();
    area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  EXPECT_EQ(3, fill);
  EXPECT_NEAR(100 * 100 - 0.5f * 100 * 60, area, 1e-1f);
  const Rect outer = MeshBounds(items[0]);
  EXPECT_NEAR(-1, outer.x, 1e-3f);  // half the outline outside, at half scale
  const DrawItem& r = items[1];
  EXPECT_EQ(DrawItem::Kind::Sprite, r.kind);
  EXPECT_EQ(Vec2(0.25f, 0.5f), r.material.textureOffset);
  EXPECT_EQ(Vec2(2, 1), r.material.textureScale);
  EXPECT_FLOAT_EQ(0.5f, r.material.floats.at("blend"));
}
