/*
 * Drives the touch input module through simulated fingers and a mouse, and checks which pointer
 * events reach which object and in what order. The host's input is queued between frames. Running
 * a frame lets the module raycast through the camera and send events to handler components, which
 * write them into a shared list as object, event and button number. The tests compare that list
 * frame by frame for button numbering, clicks, hidden targets, lost touches and drags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/single_touch_input_module.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/input/pointer_event_data.h"
#include "engine/render/camera.h"

using engine::Object;
using engine::PointerEventData;
using engine::Vec2;

namespace {

std::vector<std::string> events;
// Kept apart from the events, whose text does not carry the click count.
std::vector<int> clickCounts;

// Writes for example "a down 0": the object that handled the event, which need not be the one that
// was hit, then the event and the button as a number.
void Note(const engine::Component& c, const char* what, const PointerEventData& d) {
  events.push_back(c.object().name() + " " + what + " " +
                   std::to_string(static_cast<int>(d.button)));
}

// Takes presses and clicks, and hears enter and exit.
struct Clicker : engine::Component,
                 engine::PointerDownHandler,
                 engine::PointerUpHandler,
                 engine::PointerClickHandler,
                 engine::PointerEnterHandler,
                 engine::PointerExitHandler {
  void OnPointerDown(PointerEventData& d) override { Note(*this, "down", d); }
  void OnPointerUp(PointerEventData& d) override { Note(*this, "up", d); }
  void OnPointerClick(PointerEventData& d) override {
    Note(*this, "click", d);
    // The count is read while the click is being delivered, so it belongs to this very click.
    clickCounts.push_back(d.clickCount);
  }
  void OnPointerEnter(PointerEventData& d) override { Note(*this, "enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note(*this, "exit", d); }
};

// The battle field's way: press, drag steps, release, and drops.
struct Dragger : engine::Component,
                 engine::PointerDownHandler,
                 engine::PointerUpHandler,
                 engine::InitializePotentialDragHandler,
                 engine::BeginDragHandler,
                 engine::DragHandler,
                 engine::EndDragHandler,
                 engine::DropHandler {
  void OnPointerDown(PointerEventData& d) override { Note(*this, "down", d); }
  void OnPointerUp(PointerEventData& d) override { Note(*this, "up", d); }
  // Sent with the press, before it is known whether the finger will move far enough for a drag.
  void OnInitializePotentialDrag(PointerEventData& d) override { Note(*this, "init", d); }
  void OnBeginDrag(PointerEventData& d) override { Note(*this, "begin", d); }
  void OnDrag(PointerEventData& d) override { Note(*this, "drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note(*this, "end", d); }
  void OnDrop(PointerEventData& d) override { Note(*this, "drop", d); }
};

// A camera with the world-collider raycaster, and an event system with the module.
SingleTouchInputModule& BuildInput(engine::World& world) {
  Object& camera = world.CreateObject("camera");
  camera.AddComponent<engine::Camera>();
  // The raycaster sits on the camera's object, and it finds only targets that have a collider.
  camera.AddComponent<engine::Physics2DRaycaster>();
  Object& system = world.CreateObject("events");
  system.AddComponent<engine::EventSystem>();
  // The module shares its object with the event system, and SetUp reads the system back through
  // the module.
  return system.AddComponent<SingleTouchInputModule>();
}

class InputModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lists are global and would otherwise still hold the events of the test before.
    events.clear();
    clickCounts.clear();
    module = &BuildInput(world());
    eventSystem = module->eventSystem();
  }

  engine::World& world() { return host.world(); }

  // A box one unit wide at a world point.
  template <class Handler>
  Object& Target(const std::string& name, Vec2 at, Object* parent = nullptr) {
    Object& o = world().CreateObject(name, parent);
    o.transform().SetPosition({at, 0});
    o.AddComponent<engine::BoxCollider2D>();
    o.AddComponent<Handler>();
    return o;
  }

  // Runs one frame and answers the events it sent.
  std::vector<std::string> Frame() {
    // Clearing first leaves only the events of this frame, so a test also calls Frame just to drop
    // events it does not compare.
    events.clear();
    host.RunFrames(1);
    return events;
  }

  engine::TestHost host;
  engine::EventSystem* eventSystem = nullptr;
  SingleTouchInputModule* module = nullptr;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(InputModuleTest, OnlyTheFirstFingerDownIsTheFirstButton) {
  Target<Clicker>("a", {-2, 0});
  Target<Clicker>("b", {2, 0});
  host.PressWorld({-2, 0}, 0);
  EXPECT_EQ(Frame(), (Events{"a enter 0", "a down 0"}));
  host.PressWorld({2, 0}, 1);
  // The second argument of PressWorld is the finger's id. The second finger down gets button 1
  // while the first is still held.
  EXPECT_EQ(Frame(), (Events{"b enter 1", "b down 1"}));

  // The first finger lifts and comes down again while the second stays: button 2.
  host.Release(0);
  // A lifted finger also leaves its target, so an exit follows the click.
  EXPECT_EQ(Frame(), (Events{"a up 0", "a click 0", "a exit 0"}));
  host.PressWorld({-2, 0}, 0);
  // Coming back does not give finger 0 its old number, because finger 1 is still down.
  EXPECT_EQ(Frame(), (Events{"a enter 2", "a down 2"}));

  host.Release(0);
  host.Release(1);
  Frame();
  host.PressWorld({2, 0}, 1);
  // With both fingers lifted the numbering starts again, and finger 1 gets button 0, so the button
  // is not simply the finger's id.
  EXPECT_EQ(Frame(), (Events{"b enter 0", "b down 0"}));
}

TEST_F(InputModuleTest, PressGoesUpTheHierarchyToItsHandler) {
  Object& field = world().CreateObject("field");
  field.AddComponent<Clicker>();
  Object& cell = world().CreateObject("cell", &field);
  // Only the child can be hit and only the parent has handlers, so the events below must have
  // climbed from cell to field.
  cell.AddComponent<engine::BoxCollider2D>().size = {3, 3};

  host.PressWorld({0.5f, 0.5f});
  EXPECT_EQ(Frame(), (Events{"field enter 0", "field down 0"}));
  host.Release();
  EXPECT_EQ(Frame(), (Events{"field up 0", "field click 0", "field exit 0"}));
}

TEST(InputModule, ClickCountsTapsOfTheSameTargetCloseInTime) {
  struct Case {
    bool mouse;
    // The gap between the two taps: 15 frames are 0.25 seconds, and the second tap counts as 2,
    // while 21 frames are 0.35 seconds, and the count starts over at 1. Touch and mouse give the
    // same counts.
    int framesApart;  // at 60 frames a second
    std::vector<int> counts;
  };
  for (const Case& c : {Case{false, 15, {1, 2}}, Case{false, 21, {1, 1}}, Case{true, 15, {1, 2}},
                        Case{true, 21, {1, 1}}}) {
    SCOPED_TRACE(std::to_string(c.framesApart) + (c.mouse ? " frames, mouse" : " frames, touch"));
    // A new host for each case keeps the taps of one case from counting towards the next.
    engine::TestHost host;
    host.UseMouse(c.mouse);
    BuildInput(host.world());
    Object& button = host.world().CreateObject("button");
    button.AddComponent<engine::BoxCollider2D>();
    button.AddComponent<Clicker>();
    clickCounts.clear();

    host.RunFrames(1);
    host.TapWorld({0, 0});
    host.RunFrames(c.framesApart);
    host.TapWorld({0, 0});
    host.RunFrames(1);
    EXPECT_EQ(clickCounts, c.counts);
  }
}

TEST_F(InputModuleTest, HiddenPressTargetGetsItsPointerUpAtOnceAndNoClick) {
  Object& button = Target<Clicker>("button", {0, 0});
  host.PressWorld({0, 0});
  Frame();
  button.SetActive(false);
  // The frame after hiding ends the press although the finger is still down, and without a click.
  EXPECT_EQ(Frame(), (Events{"button up 0", "button exit 0"}));
  host.Release();
  // The press was already closed, so the real release must not send a second pointer up.
  EXPECT_EQ(Frame(), Events{});
}

TEST_F(InputModuleTest, MouseActsAsOneTouchAndMovingWithoutAButtonSendsNoPress) {
  host.UseMouse(true);
  Target<Clicker>("button", {0, 0});
  const Vec2 over = host.WorldToScreen({0, 0});
  // Starts beside the button and then moves onto it, so the frame below sees the pointer really
  // cross the edge.
  host.Hover(over + Vec2{-300, 0});
  Frame();
  host.Hover(over);
  // Without a pressed button there is not even an enter event. It comes together with the press,
  // as it does for a finger.
  EXPECT_EQ(Frame(), Events{});
  EXPECT_EQ(eventSystem->currentInputModule(), module);

  host.Press(over);
  EXPECT_EQ(Frame(), (Events{"button enter 0", "button down 0"}));
  host.Release();
  EXPECT_EQ(Frame(), (Events{"button up 0", "button click 0", "button exit 0"}));
  // The module's text tells that it is faking touches from the mouse.
  EXPECT_NE(module->ToString().find("Input: Faked"), std::string::npos);
}

TEST_F(InputModuleTest, TouchesVanishingWithoutAnEndReleaseEveryPointer) {
  Target<Clicker>("a", {-2, 0});
  Target<Clicker>("b", {2, 0});
  host.PressWorld({-2, 0}, 0);
  host.PressWorld({2, 0}, 1);
  Frame();
  // The touches disappear without being reported as ended, so the module has to notice by itself
  // that they are gone.
  host.LoseTouches();
  // Each pointer is closed like a normal release, click included, and keeps the button number it
  // was pressed with.
  EXPECT_EQ(Frame(),
            (Events{"a up 0", "a click 0", "a exit 0", "b up 1", "b click 1", "b exit 1"}));
  // Nothing is tracked any more: the next finger is the first again.
  host.PressWorld({2, 0}, 7);
  // Finger id 7 gets button 0, which would not happen if one of the lost fingers were still
  // counted.
  EXPECT_EQ(Frame(), (Events{"b enter 0", "b down 0"}));
}

TEST_F(InputModuleTest, DragBeginsPastTheThresholdAndEndsWithADrop) {
  Object& field = Target<Dragger>("field", {0, 0});
  // Large enough that the pointer stays over the field for the whole drag, so the drop lands on
  // the field itself.
  field.GetComponent<engine::BoxCollider2D>()->size = {6, 6};
  const Vec2 at = host.WorldToScreen({0, 0});
  host.Press(at);
  EXPECT_EQ(Frame(), (Events{"field down 0", "field init 0"}));
  host.Move(at + Vec2{6, 0});
  // 6 pixels from the press are still too few for a drag.
  EXPECT_EQ(Frame(), Events{});
  host.Move(at + Vec2{10, 0});
  // At 10 pixels the drag begins, and its first step arrives in the same frame.
  EXPECT_EQ(Frame(), (Events{"field begin 0", "field drag 0"}));
  Frame();  // resting: no drag step
  host.Move(at + Vec2{11, 0});
  // The threshold only guards the beginning: once dragging, a single pixel is enough for a step.
  EXPECT_EQ(Frame(), (Events{"field drag 0"}));
  host.Release();
  // The release order is fixed: up, then the drop on whatever lies below, then the end of the
  // drag.
  EXPECT_EQ(Frame(), (Events{"field up 0", "field drop 0", "field end 0"}));
}

TEST_F(InputModuleTest, SecondFingerDragsWithItsOwnButton) {
  Object& field = Target<Dragger>("field", {0, 0});
  field.GetComponent<engine::BoxCollider2D>()->size = {6, 6};
  const Vec2 at = host.WorldToScreen({0, 0});
  host.Press(at, 0);
  host.Press(at + Vec2{0, 100}, 1);
  // Drops the events of both presses, so that only those of the move are compared.
  Frame();
  host.Move(at + Vec2{0, 150}, 1);
  // Only the second finger moved, by 50 pixels. The first one rests and starts no drag, so all
  // events carry button 1.
  EXPECT_EQ(Frame(), (Events{"field begin 1", "field drag 1"}));
}
