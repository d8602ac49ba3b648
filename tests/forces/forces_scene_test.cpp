// The forces' templates and registry slots, and the shipped figures they are drawn from.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/prefabs.h"
#include "engine/anim/figure.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/base_plant.h"
#include "forces/forces_scene.h"

TEST(ForcesScene, EveryShippedFighterFigureCarriesThePhaseClipsAndTheBones) {
  engine::TestHost host;
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  const forces_scene::Figures figures;
  for (const std::string& name :
       {figures.sunflower, figures.peas, figures.cucumber, figures.corn, figures.eggplant}) {
    SCOPED_TRACE(name);
    auto figure = engine::FigureLibrary::Get(name);
    ASSERT_TRUE(figure);
    for (const std::string& clip : BasePlant::_animName)
      EXPECT_GT(figure->ClipLength(clip), 0) << clip;
    for (const char* part : {"head", "mouth", "upgrade1", "upgrade2"})
      EXPECT_TRUE(std::any_of(figure->parts.begin(), figure->parts.end(),
                              [&](const engine::FigurePart& p) { return p.id == part; }))
          << part;
  }
  for (const std::string& name :
       {figures.sunflowerShot, figures.peasShot, figures.cucumberShot, figures.cornShot})
    EXPECT_TRUE(engine::FigureLibrary::Get(name)) << name;
}

TEST(ForcesScene, TheRegistryGetsTheFightersByKindTheBlastsAndTheBags) {
  engine::TestHost host;
  auto& prefabs = host.world().CreateObject("Prefabs").AddComponent<Prefabs>();
  forces_scene::FillPrefabs(prefabs);
  for (PLANT_TYPE kind : {PLANT_TYPE::PEAS, PLANT_TYPE::CUCUMBER, PLANT_TYPE::CORN,
                          PLANT_TYPE::SUNFLOWER_AG, PLANT_TYPE::EGGPLANT})
    EXPECT_NE(nullptr, Prefabs::plantPrefab(static_cast<int>(kind))) << static_cast<int>(kind);
  // The lobbing kinds and the pumpkin come with their own parts.
  for (PLANT_TYPE kind : {PLANT_TYPE::NONE, PLANT_TYPE::TOMATO, PLANT_TYPE::PUMPKIN,
                          PLANT_TYPE::PEPPER, PLANT_TYPE::ERROR})
    EXPECT_EQ(nullptr, Prefabs::plantPrefab(static_cast<int>(kind))) << static_cast<int>(kind);
  for (int id = 0; id < forces_scene::kBoomCount; ++id) EXPECT_NE(nullptr, Prefabs::boomPrefab(id));
  EXPECT_EQ(nullptr, Prefabs::boomPrefab(forces_scene::kBoomCount));
  EXPECT_NE(nullptr, Prefabs::fertilizerPrefab());
}
