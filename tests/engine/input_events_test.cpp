/*
 * Drives pointer input from simulated mouse or direct calls through raycasters, the event system
 * and an input module to handler components. The handlers append to one shared list of strings,
 * and the tests compare that list to check both who was called and in what order. The fixture
 * supplies a host, its world and a camera with a raycaster; a test that needs hits or frames of
 * input adds its own EventSystem, and a module where events must be dispatched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/circle_collider_2d.h"
#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/execute_events.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/input/pointer_input_module.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

// Outlives each test, unlike the fixture's members, so SetUp has to clear it.
std::vector<std::string> events;

// Writes the object's name with the event, so one list shows which object heard what and in which
// order along a parent chain.
struct Hears : Component, PointerDownHandler, PointerEnterHandler, PointerExitHandler {
  void OnPointerDown(PointerEventData&) override { events.push_back(object().name() + " down"); }
  void OnPointerEnter(PointerEventData&) override { events.push_back(object().name() + " enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back(object().name() + " exit"); }
};

// Records drag events without a name, as only one object in a test carries it.
struct Drags : Component, BeginDragHandler, DragHandler {
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData&) override { events.push_back("drag"); }
};

// Stands in for the UI toolkit's graphic raycaster: everything under it is one panel.
struct PanelRaycaster : Raycaster {
  Object* panel = nullptr;
  // Ignores the pointer position, so the panel is hit wherever the pointer is.
  void Raycast(const PointerEventData&, std::vector<RaycastResult>& results) override {
    RaycastResult r;
    r.gameObject = panel;
    r.module = this;
    results.push_back(r);
  }
  // This rank, not depth, puts the panel ahead of world hits.
  int priority() const override { return kUiPriority; }
};

// A small mouse module over the base steps: hover and drag with the left button.
struct ProbeModule : PointerInputModule {
  // The press is recorded before the drag step runs, because that step needs the press position
  // and the drag target. Hover is handled on every call, the drag only while the left button is
  // held.
  void Process() override {
    MouseState& mouse = GetMousePointerEventData();
    auto left = mouse.GetButtonState(InputButton::Left).eventData;
    PointerEventData& d = *left.buttonData;
    if (left.PressedThisFrame()) {
      // The drag threshold is measured from this point, not from the previous frame's position.
      d.pressPosition = d.position;
      // The search climbs the parents, so pressing a child can drag an ancestor. It gives null
      // when nobody handles drags.
      d.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(d.pointerCurrentRaycast.object());
    }
    ProcessMove(d);
    if (Input::GetMouseButton(MouseButton::Left)) ProcessDrag(d);
  }
  // Exposed for the tests.
  using PointerInputModule::HandlePointerExitAndEnter;
};

// Gives each test a fresh host and world, with helpers to place boxes and to ask which objects lie
// under a world point.
class InputEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    Object& camera = world().CreateObject("camera");
    camera.AddComponent<Camera>();
    raycaster = &camera.AddComponent<Physics2DRaycaster>();
  }
  World& world() { return host.world(); }
  // The collider keeps its default size, and creation order matters to callers because it settles
  // ties between hits at equal depth.
  Object& Box(const std::string& name, Vec3 at, Object* parent = nullptr) {
    Object& o = world().CreateObject(name, parent);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>();
    return o;
  }
  // Turns the world point into a screen position, runs the current event system's raycast and
  // returns the hit names in its order. Without an event system the list is empty, so a test must
  // create one first or it will see no hits.
  std::vector<std::string> HitsAt(Vec2 worldPoint) {
    PointerEventData data(nullptr);
    data.position = TestHost::WorldToScreen(worldPoint);
    std::vector<RaycastResult> results;
    EventSystem* es = EventSystem::current();
    if (es) es->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) names.push_back(r.object()->name());
    return names;
  }

  TestHost host;
  Physics2DRaycaster* raycaster = nullptr;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(InputEventsTest, ExecuteHierarchyStopsAtTheFirstHandlerUpTheParents) {
  Object& root = world().CreateObject("root");
  root.AddComponent<Hears>();
  Object& mid = world().CreateObject("mid", &root);
  Object& leaf = world().CreateObject("leaf", &mid);
  PointerEventData data(nullptr);

  // Neither leaf nor mid has a handler yet, so the search climbs to root and returns the object
  // that took the event.
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(&leaf, data, &PointerDownHandler::OnPointerDown),
            &root);
  EXPECT_EQ(events, (Texts{"root down"}));
  EXPECT_EQ(ExecuteEvents::GetEventHandler<PointerDownHandler>(&leaf), &root);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<DragHandler>(&leaf), nullptr);

  // A disabled handler does not count; the search goes on to the next one up.
  Hears& midHandler = mid.AddComponent<Hears>();
  EXPECT_EQ(ExecuteEvents::GetEventHandler<PointerDownHandler>(&leaf), &mid);
  midHandler.SetEnabled(false);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<PointerDownHandler>(&leaf), &root);
  // Execute does not climb: mid's only handler is disabled, so the answer is false even though
  // root above it could handle the event.
  EXPECT_FALSE(ExecuteEvents::Execute(&mid, data, &PointerDownHandler::OnPointerDown));
  EXPECT_FALSE(ExecuteEvents::Execute(nullptr, data, &PointerDownHandler::OnPointerDown));

  // Events sent to an inactive object by name still arrive (a press ends where it began).
  root.SetActive(false);
  events.clear();
  EXPECT_TRUE(ExecuteEvents::Execute(&root, data, &PointerDownHandler::OnPointerDown));
  EXPECT_EQ(events, (Texts{"root down"}));
}

TEST_F(InputEventsTest, WorldHitsAreNearestFirstThenInCreationOrder) {
  Object& es = world().CreateObject("events");
  es.AddComponent<EventSystem>();
  // Smaller z is nearer here, so -3 leads and 2 comes last. The boxes called first and second tie
  // at 0 and keep their creation order.
  Box("far", {0, 0, 2});
  Box("first", {0, 0, 0});
  Box("second", {0.2f, 0, 0});
  Box("near", {0, 0, -3});
  Box("elsewhere", {3, 0, 0});
  // This box and the next sit nearest of all at -5, so either would head the list if inactive
  // objects or disabled colliders were counted.
  Object& hidden = Box("hidden", {0, 0, -5});
  hidden.SetActive(false);
  Object& off = Box("off", {0, 0, -5});
  off.GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(HitsAt({0.1f, 0.1f}), (Texts{"near", "first", "second", "far"}));

  // An empty mask lets the raycaster hit nothing, even with the boxes still in place.
  raycaster->eventMask = 0;
  EXPECT_EQ(HitsAt({0.1f, 0.1f}), Texts{});
}

TEST_F(InputEventsTest, UiHitsComeBeforeTheWorld) {
  Object& es = world().CreateObject("events");
  es.AddComponent<EventSystem>();
  // At -9 the box is far in front of the canvas in depth, which shows that the raycaster's
  // priority is compared before distance.
  Box("enemy", {0, 0, -9});
  Object& canvas = world().CreateObject("canvas");
  canvas.AddComponent<PanelRaycaster>().panel = &canvas;
  EXPECT_EQ(HitsAt({0, 0}), (Texts{"canvas", "enemy"}));
}

TEST_F(InputEventsTest, CollidersFollowOffsetScaleAndRotation) {
  Object& o = world().CreateObject("o");
  o.transform().SetPosition({1, 1, 0});
  auto& box = o.AddComponent<BoxCollider2D>();
  box.size = {2, 1};
  // The centre moves to (2, 1), so the box covers x from 1 to 3 and y from 0.5 to 1.5; the second
  // point misses its left edge by 0.1.
  box.offset = {1, 0};
  EXPECT_TRUE(box.OverlapPoint({2.9f, 1.4f}));
  EXPECT_FALSE(box.OverlapPoint({0.9f, 1}));
  // The quarter turn swings the offset too: the centre becomes (1, 2), covering x from 0.5 to 1.5
  // and y from 1 to 3.
  o.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(box.OverlapPoint({1, 2.9f}));
  EXPECT_FALSE(box.OverlapPoint({2.9f, 1}));

  Object& c = world().CreateObject("c");
  // Scale doubles the radius of 0.5 to 1. The point (0.8, 0.8) is about 1.13 from the centre, so
  // it is outside although a square of that size would hold it.
  c.transform().SetLocalScale({2, 2, 1});
  auto& circle = c.AddComponent<CircleCollider2D>();
  circle.radius = 0.5f;
  EXPECT_TRUE(circle.OverlapPoint({0.95f, 0}));
  EXPECT_FALSE(circle.OverlapPoint({0.8f, 0.8f}));
}

TEST_F(InputEventsTest, EnterAndExitStopAtTheCommonParent) {
  Object& es = world().CreateObject("events");
  es.AddComponent<EventSystem>();
  ProbeModule& module = es.AddComponent<ProbeModule>();
  Object& panel = world().CreateObject("panel");
  panel.AddComponent<Hears>();
  Object& a = world().CreateObject("a", &panel);
  a.AddComponent<Hears>();
  Object& b = world().CreateObject("b", &panel);
  b.AddComponent<Hears>();

  // One data object serves all four moves, since it remembers which object the pointer was last
  // over.
  PointerEventData data(nullptr);
  module.HandlePointerExitAndEnter(data, &a);
  EXPECT_EQ(events, (Texts{"a enter", "panel enter"}));
  events.clear();
  module.HandlePointerExitAndEnter(data, &b);
  // The panel is a parent of both a and b, so the pointer never left it and it hears nothing.
  EXPECT_EQ(events, (Texts{"a exit", "b enter"}));
  events.clear();
  module.HandlePointerExitAndEnter(data, &panel);
  // Moving from a child to its own parent only exits the child; the parent was entered along with
  // it earlier.
  EXPECT_EQ(events, (Texts{"b exit"}));
  events.clear();
  module.HandlePointerExitAndEnter(data, nullptr);
  EXPECT_EQ(events, (Texts{"panel exit"}));
  EXPECT_FALSE(data.pointerEnter);
}

TEST_F(InputEventsTest, EventSystemRunsItsModuleFirstInTheFrameAndMovesEnterWithTheMouse) {
  host.UseMouse(true);
  Object& es = world().CreateObject("events");
  EventSystem& system = es.AddComponent<EventSystem>();
  ProbeModule& module = es.AddComponent<ProbeModule>();
  Box("left", {-1, 0, 0}).AddComponent<Hears>();
  Box("right", {1, 0, 0}).AddComponent<Hears>();
  EXPECT_EQ(EventSystem::current(), &system);

  host.Hover(TestHost::WorldToScreen({-1, 0}));
  // A single frame is enough for the system to pick its module, run it and deliver the enter
  // event.
  host.RunFrames(1);
  EXPECT_EQ(system.currentInputModule(), &module);
  EXPECT_EQ(events, (Texts{"left enter"}));
  EXPECT_TRUE(system.IsPointerOverGameObject(PointerInputModule::kMouseLeftId));
  events.clear();
  host.Hover(TestHost::WorldToScreen({1, 0}));
  host.RunFrames(1);
  EXPECT_EQ(events, (Texts{"left exit", "right enter"}));

  // A second event system waits until the first one goes.
  Object& other = world().CreateObject("other events");
  EventSystem& second = other.AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), &system);
  // Destroying the current system hands the role to the one that was waiting, without another
  // frame.
  world().DestroyImmediate(es);
  EXPECT_EQ(EventSystem::current(), &second);
}

TEST_F(InputEventsTest, DragBeginsOnlyPastThePixelThreshold) {
  host.UseMouse(true);
  Object& es = world().CreateObject("events");
  es.AddComponent<EventSystem>().pixelDragThreshold = 20;
  es.AddComponent<ProbeModule>();
  Object& field = Box("field", {0, 0, 0});
  field.GetComponent<BoxCollider2D>()->size = {4, 4};
  field.AddComponent<Drags>();
  const Vec2 at = TestHost::WorldToScreen({0, 0});

  host.Press(at);
  // This frame records the press position and finds the drag target; the later moves are measured
  // against it.
  host.RunFrames(1);
  // The distance is the root of 144 + 144, about 16.97, which is short of 20.
  host.Move(at + Vec2{12, 12});  // 17 px
  host.RunFrames(1);
  EXPECT_EQ(events, Texts{});
  // The distance from the press is the root of 144 + 256, exactly 20, so reaching the threshold is
  // enough. Begin and the first drag then arrive in the same frame.
  host.Move(at + Vec2{12, 16});  // 20 px
  host.RunFrames(1);
  EXPECT_EQ(events, (Texts{"begin", "drag"}));
}
