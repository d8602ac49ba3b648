/*
 * Feeds raw touch, key and mouse events into Input and checks what it reports within a frame and
 * after BeginFrame moves to the next. Input is static and shared by all the tests, so they release
 * what they press and let the touch end.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

using engine::Input;
using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;

TEST(InputState, TouchPhasesAgeBetweenFrames) {
  Input::FeedTouchDown(3, {10, 20});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

  // With no new event, a touch that has just begun turns stationary at the frame change.
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::FeedTouchMove(3, {15, 22});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the new position less the old: (15, 22) less (10, 20).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{5, 2}));

  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vec2{0, 0}));
  Input::FeedTouchUp(3, {15, 22});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // An ended touch stays readable for the rest of its frame and is dropped only here.
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputState, KeysAndButtonsHaveEdgesForOneFrame) {
  Input::FeedKey(Key::Back, true);
  Input::FeedMouseButton(MouseButton::Left, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  EXPECT_TRUE(Input::anyKeyDown());

  // Clears the down edge but not the held state, which lasts until the release is fed.
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::GetKey(Key::Back));
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
  EXPECT_FALSE(Input::anyKeyDown());

  Input::FeedKey(Key::Back, false);
  Input::FeedMouseButton(MouseButton::Left, false);
  EXPECT_TRUE(Input::GetKeyUp(Key::Back));
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
  EXPECT_FALSE(Input::GetKeyDown(Key::Alpha1));
  EXPECT_EQ(engine::KeyName(Key::F11), "F11");
  EXPECT_EQ(engine::KeyName(Key::Shake), "Shake");
}

TEST(InputState, MouseDeltaAndScrollSumOverTheFrame) {
  Input::FeedMousePosition({100, 100});
  // Makes (100, 100) the starting point, so the delta below counts only the two later moves: (10,
  // 0) plus (0, 30).
  Input::BeginFrame();
  Input::FeedMousePosition({110, 100});
  Input::FeedMousePosition({110, 130});
  Input::FeedScroll({0, 1});
  EXPECT_EQ(Input::mouseDelta(), (engine::Vec2{10, 30}));
  EXPECT_EQ(Input::mouseScrollDelta(), (engine::Vec2{0, 1}));
  Input::BeginFrame();
  EXPECT_EQ(Input::mouseDelta(), (engine::Vec2{0, 0}));
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{110, 130}));
}
