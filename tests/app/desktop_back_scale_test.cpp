// The battle background scenes: which one a level loads, how the picture is stretched to the
// battlefield's cells, and the battle scene loaded on top of it.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes.h"
#include "battle/battle_scene.h"
#include "battle/const.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/renderable.h"
#include "screens/back_scale.h"

// Checks the battle backgrounds at three stages: choosing scene and picture names from numbers,
// building a scene scaled by the shared cell size, and running the load that puts the battle over
// the background. The first stage needs no world, while the other two run in a headless host. The
// last replaces the battle with a stub that counts its builds, so it tests the loading order
// without playing a level.
TEST(BackScale, EachLevelLoadsItsLocationsBackgroundAndTheIntroTheLast) {
  const struct {
    int levelId;
    // The expected names change every 30 levels, so 65 / 30 gives index 2; the negative id -31
    // expects the last background instead.
    const char* scene;
  } cases[] = {{0, "02_back_0"},  {29, "02_back_0"},  {30, "02_back_1"}, {65, "02_back_2"},
               {90, "02_back_3"}, {119, "02_back_3"}, {-31, "02_back_3"}};
  for (const auto& c : cases) EXPECT_EQ(BackScale::SceneNameFor(c.levelId), c.scene) << c.levelId;
  EXPECT_EQ(BackScale::PictureFor(0), "background_1");
  EXPECT_EQ(BackScale::PictureFor(3), "background_4");
}

TEST(BackScale, ThePictureIsStretchedToTheCells) {
  const struct {
    engine::Vec2 cell;
    // Expected x and y are the cell size divided by 0.8: 0.9422222 / 0.8 = 1.1777778. A zero cell
    // must leave the scale at 1, or the picture would collapse to nothing.
    engine::Vec3 scale;
  } cases[] = {
      {{0.9422222f, 0.8f}, {1.1777778f, 1, 1}},  // 1280x720: the height keeps its scale
      {{0.6666667f, 0.6666667f}, {0.8333333f, 0.8333333f, 1}},  // 1024x768
      {{0, 0}, {1, 1, 1}},                                      // not measured yet
  };
  for (const auto& c : cases) {
    engine::TestHost host;
    // Set before BuildScene, because the root's scale is expected to follow from this static
    // value.
    CONST::CELL_SIZE = c.cell;
    BackScale::BuildScene(host.world().CreateScene("02_back_0"), 0);
    engine::Object* root = host.world().FindObject("BackScale");
    ASSERT_NE(root, nullptr);
    const engine::Vec3 s = root->transform().localScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
    EXPECT_EQ(s.z, 1);
    auto* picture = host.world().FindObject("Background")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->material.texture, "background_1");
    // The sprite keeps its own size in all three cases; the stretch sits on the root's transform
    // alone.
    EXPECT_EQ(picture->size, engine::Vec2(12.8f, 6.4f));
    host.world().UnloadAll();
  }
}

TEST(BackScale, LoadsTheBattleOnTopAndThenDropsItsPlaceholders) {
  engine::TestHost host;
  int built = 0;
  engine::SceneRegistry::Register(std::string(kBattleSceneName), -1,
                                  [&built](engine::Scene& scene) {
                                    ++built;
                                    scene.world().CreateObject("Battle");
                                  });
  BackScale::RegisterScenes();
  // Registered after RegisterScenes so that this builder, which adds the placeholder, is the one
  // LoadScene runs.
  engine::SceneRegistry::Register("02_back_2", -1, [](engine::Scene& scene) {
    BackScale::BuildScene(scene, 2);
    engine::Object& placeholder = scene.world().CreateObject("Placeholder");
    scene.world().FindFirst<BackScale>()->toDestroy.emplace_back(&placeholder);
  });
  host.world().LoadScene("02_back_2");
  host.RunFrames(1);
  // One frame in, the placeholder must still stand; it may go only once the battle has loaded.
  ASSERT_TRUE(host.world().FindObject("Placeholder"));
  // Waits out the background load, with two frames to spare for the switch and the clean-up.
  host.RunFrames(host.world().backgroundFrames + 2);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(host.world().FindScene("02_back_2"));
  EXPECT_TRUE(host.world().FindScene(std::string(kBattleSceneName)));
  EXPECT_TRUE(host.world().FindObject("Battle"));
  EXPECT_FALSE(host.world().FindObject("Placeholder"));
  // Scene index 2 shows background_3, as picture names count from one.
  EXPECT_EQ(host.world()
                .FindObject("Background")
                ->GetComponent<engine::SpriteRenderer>()
                ->material.texture,
            "background_3");
}
