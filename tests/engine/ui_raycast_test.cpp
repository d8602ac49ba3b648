// The UI's hit test: the topmost graphic under a point by hierarchy order, only shown and
// enabled raycast targets, graphics that refuse points, canvases by sorting order, and UI
// hits before the world's colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/event_system.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// An image that takes presses on its left half only.
struct LeftHalf : Image {
  // Both arguments are in the same space, so the middle is simply the rectangle's centre x. The
  // comparison is strict: a point exactly on the middle line is refused.
  bool IsRaycastLocationValid(Vec2 local, const Rect& rect) const override {
    return rect.Contains(local) && local.x < rect.center().x;
  }
};

class UiRaycast : public testing::Test {
 protected:
  void SetUp() override {
    Object& camera = host.world().CreateObject("camera");
    camera.AddComponent<Camera>();
    camera.AddComponent<Physics2DRaycaster>();
    events = &host.world().CreateObject("events").AddComponent<EventSystem>();
    canvas = &MakeCanvas("canvas");
  }
  Canvas& MakeCanvas(const std::string& name) {
    Object& o = host.world().CreateObject(name);
    auto& c = o.AddComponent<Canvas>();
    c.scaleFactor = 0.5f;
    o.AddComponent<GraphicRaycaster>();
    return c;
  }
  // An image over canvas units `at` .. `at + size`.
  template <class T = Image>
  T& Part(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
    // With anchors and pivot at zero, `at` is the offset of the part's lower left corner from its
    // parent's lower left corner. A null parent means the fixture's first canvas, so parts of
    // another canvas have to name it.
    Object& o = host.world().CreateObject(name, parent ? parent : &canvas->object());
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0});
    rt.pivot = {0, 0};
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o.AddComponent<T>();
  }
  // The names of the hits under a screen point, first first.
  std::vector<std::string> HitsAt(Vec2 screen) {
    PointerEventData data(events);
    data.position = screen;
    std::vector<RaycastResult> results;
    events->RaycastAll(data, results);
    std::vector<std::string> out;
    for (const RaycastResult& r : results) out.push_back(r.object()->name());
    return out;
  }
  TestHost host{TestHostOptions{1.0f / 60, 1, 960, 640}};
  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UiRaycast, TheTopmostGraphicComesFirst) {
  auto& panel = Part("panel", {0, 0}, {400, 400});
  // The button is a child of the panel, so it comes after the panel in hierarchy order and lies
  // above it. The cover is a later sibling of the panel and lies above both.
  Part("button", {100, 100}, {100, 100}, &panel.object());
  Part("cover", {150, 150}, {200, 200});
  // Screen pixels are half canvas units.
  EXPECT_EQ((Names{"cover", "button", "panel"}), HitsAt({90, 90}));
  // At scale 0.5, pixel (60, 60) is unit (120, 120): inside the button's 100 to 200, but short of
  // the cover, which starts at 150.
  EXPECT_EQ((Names{"button", "panel"}), HitsAt({60, 60}));
  EXPECT_EQ((Names{"panel"}), HitsAt({10, 190}));
  EXPECT_EQ(Names{}, HitsAt({300, 300}));
  // Moving the panel to the end takes its child along, so the whole subtree passes the cover while
  // the button stays above its own parent.
  panel.object().SetAsLastSibling();
  EXPECT_EQ((Names{"button", "panel", "cover"}), HitsAt({90, 90}));
}

TEST_F(UiRaycast, OnlyShownEnabledTargetsThatTakeThePoint) {
  Part("under", {0, 0}, {400, 400});
  Part("hidden", {0, 0}, {400, 400}).object().SetActive(false);
  Part("disabled", {0, 0}, {400, 400}).SetEnabled(false);
  Part<Text>("label", {0, 0}, {400, 400}).raycastTarget = false;
  Part<LeftHalf>("half", {0, 0}, {400, 400});
  // Pixel (50, 100) is unit (100, 200), left of the middle at 200, so the half image takes it.
  // Pixel (150, 100) is unit (300, 200): the half image refuses, and the hit falls through to what
  // lies under it.
  EXPECT_EQ((Names{"half", "under"}), HitsAt({50, 100}));
  EXPECT_EQ((Names{"under"}), HitsAt({150, 100}));
  canvas->object().SetActive(false);
  EXPECT_EQ(Names{}, HitsAt({50, 100}));
}

TEST_F(UiRaycast, CanvasesBySortingOrderAndAllUiBeforeTheWorld) {
  Object& field = host.world().CreateObject("field");
  // The collider is large enough to lie under both tested points, so its place in the list depends
  // on the raycasters' order alone.
  field.AddComponent<BoxCollider2D>().size = {100, 100};
  Part("hud", {0, 0}, {400, 400});
  Canvas& popups = MakeCanvas("popups");
  popups.sortingOrder = 2;
  Part("popup", {0, 0}, {400, 400}, &popups.object());
  EXPECT_EQ((Names{"popup", "hud", "field"}), HitsAt({100, 100}));
  // The first canvas keeps its default order, which lies between -1 and 2, so this change swaps
  // the two canvases. Even the lowest canvas still comes before the collider.
  popups.sortingOrder = -1;
  EXPECT_EQ((Names{"hud", "popup", "field"}), HitsAt({100, 100}));
  // Pixel (500, 500) is unit (1000, 1000), outside both 400-unit images. An empty area of a canvas
  // blocks nothing, and the world is hit.
  EXPECT_EQ((Names{"field"}), HitsAt({500, 500}));
}
