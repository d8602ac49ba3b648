// The easing curves at their ends and at the points where their shapes are known.
#include "screens/easing.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Easing, EveryCurveRunsFromZeroToOne) {
  for (size_t i = 0; i < Easing::Functions.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(0, Easing::Functions[i](0), 1e-6f);
    EXPECT_NEAR(1, Easing::Functions[i](1), 1e-6f);
  }
  // The Elastic and Expo curves hit their ends exactly.
  for (const auto f : {Easing::EaseInExpo, Easing::EaseOutExpo, Easing::EaseInOutExpo,
                       Easing::EaseInElastic, Easing::EaseOutElastic, Easing::EaseInOutElastic}) {
    EXPECT_EQ(0.0f, f(0));
    EXPECT_EQ(1.0f, f(1));
  }
}

TEST(Easing, KnownPoints) {
  struct Case {
    Easing::Function f;
    float t, value;
  };
  const Case cases[] = {
      {Easing::EaseOutCubic, 0.5f, 0.875f},
      {Easing::EaseInBack, 0.5f, -0.0876975f},   // dips below zero
      {Easing::EaseOutBounce, 1 / 2.75f, 1.0f},  // the second segment's start
      {Easing::EaseInOutQuad, 0.5f, 0.5f},       // u = 1 is the second half
      {Easing::EaseInQuad, 0.5f, 0.25f},
      {Easing::EaseOutSine, 0.5f, 0.7071068f},
      {Easing::EaseInOutBounce, 0.5f, 0.5f},
      {Easing::EaseInExpo, 0.5f, 0.03125f},
      {Easing::Linear, 2.0f, 2.0f},  // not clamped
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.f(c.t), 1e-5f) << c.t;
  EXPECT_TRUE(std::isnan(Easing::EaseInCirc(2)));
}

TEST(Easing, TableOrder) {
  EXPECT_EQ(&Easing::Linear, Easing::Functions[0]);
  EXPECT_EQ(&Easing::EaseOutCubic, Easing::Functions[5]);
  EXPECT_EQ(&Easing::EaseInBack, Easing::Functions[25]);
  EXPECT_EQ(&Easing::EaseInOutBounce, Easing::Functions[30]);
}
