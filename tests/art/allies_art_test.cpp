// The allies' figures carry every clip their phase machines play, and the frog its mouth.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/figure.h"
#include "engine/backend/headless/test_host.h"
#include "forces/frog.h"
#include "forces/good_pilot_base.h"

// The clip names come from the ally classes themselves, so a name added there is checked here
// without touching the test.
TEST(AlliesArt, PlanesAndTheFrogHaveTheClipsTheirMachinesPlay) {
  engine::TestHost host;
  for (const char* plane : {"plane_pilot", "plane_baron"}) {
    auto figure = engine::FigureLibrary::Get(plane);
    ASSERT_TRUE(figure) << plane;
    // Both planes must satisfy this one shared list; ClipLength gives 0 for a clip the figure
    // lacks.
    for (const std::string& clip : GoodPilotBase::_animName)
      EXPECT_GT(figure->ClipLength(clip), 0) << plane << " has no clip " << clip;
  }
  auto frog = engine::FigureLibrary::Get("frog");
  ASSERT_TRUE(frog);
  for (const std::string& clip : Frog().animName)
    EXPECT_GT(frog->ClipLength(clip), 0) << "the frog has no clip " << clip;
  // A part is looked up by id, since the clip lengths above would not reveal its absence.
  EXPECT_TRUE(std::any_of(frog->parts.begin(), frog->parts.end(),
                          [](const auto& p) { return p.id == "mouth"; }));
}
