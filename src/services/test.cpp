/*
 * Tries a falling and a rising diagonal, each running from y = 4 to y = 1, against one box.
 */
#include "services/test.h"

#include "battle/orvex_box.h"
#include "battle/orvex_collision.h"
#include "battle/orvex_segment.h"
#include "engine/core/log.h"

void Test::OnFirstFrame() {
  const Orvex::Box box({0, 0}, {5, 3});
  for (const Orvex::Segment& segment :
       {Orvex::Segment({1, 4}, {4, 1}), Orvex::Segment({4, 4}, {1, 1})})
    engine::Log(Orvex::CollisionClass::GetIntersect(segment, box).ToString());
}
