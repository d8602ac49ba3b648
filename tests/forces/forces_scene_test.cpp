// The forces' templates and registry slots, and the shipped figures they are drawn from.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/figure_renderer.h"
#include "battle/prefabs.h"
#include "engine/anim/figure.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/base_ammo.h"
#include "forces/base_plant.h"
#include "forces/forces_scene.h"
#include "forces/pepper_ammo.h"
#include "forces/pumpkin.h"

// Each shipped drawing is loaded by name and checked for what the fighters' code looks up by
// string: a clip for each phase name and four parts. A renamed clip or part in the data would
// otherwise show only in play.
TEST(ForcesScene, EveryShippedFighterFigureCarriesThePhaseClipsAndTheBones) {
  engine::TestHost host;
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  // Default-constructed, so the names are the shipped ones and not those TestFigures puts in; they
  // resolve because the data root above is the source data.
  const forces_scene::Figures figures;
  for (const std::string& name :
       {figures.sunflower, figures.peas, figures.cucumber, figures.corn, figures.eggplant,
        figures.tomato, figures.pepper, figures.pumpkin}) {
    SCOPED_TRACE(name);
    auto figure = engine::FigureLibrary::Get(name);
    ASSERT_TRUE(figure);
    // The names come from the fighters' own table, so a clip name added there is asked of each
    // figure here too. A clip of zero length fails as well.
    for (const std::string& clip : BasePlant::_animName)
      EXPECT_GT(figure->ClipLength(clip), 0) << clip;
    for (const char* part : {"head", "mouth", "upgrade1", "upgrade2"})
      EXPECT_TRUE(std::any_of(figure->parts.begin(), figure->parts.end(),
                              [&](const engine::FigurePart& p) { return p.id == part; }))
          << part;
  }
  for (const std::string& name : {figures.sunflowerShot, figures.peasShot, figures.cucumberShot,
                                  figures.cornShot, figures.tomatoShot, figures.pepperShot})
    EXPECT_TRUE(engine::FigureLibrary::Get(name)) << name;
}

TEST(ForcesScene, TheRegistryGetsTheFightersByKindTheBlastsAndTheBags) {
  engine::TestHost host;
  auto& prefabs = host.world().CreateObject("Prefabs").AddComponent<Prefabs>();
  forces_scene::FillPrefabs(prefabs);
  for (PLANT_TYPE kind :
       {PLANT_TYPE::PEAS, PLANT_TYPE::CUCUMBER, PLANT_TYPE::CORN, PLANT_TYPE::SUNFLOWER_AG,
        PLANT_TYPE::EGGPLANT, PLANT_TYPE::TOMATO, PLANT_TYPE::PUMPKIN, PLANT_TYPE::PEPPER})
    EXPECT_NE(nullptr, Prefabs::plantPrefab(static_cast<int>(kind))) << static_cast<int>(kind);
  // These two kinds stand for no fighter, so the lookup must give null and not some other
  // fighter's template.
  for (PLANT_TYPE kind : {PLANT_TYPE::NONE, PLANT_TYPE::ERROR})
    EXPECT_EQ(nullptr, Prefabs::plantPrefab(static_cast<int>(kind))) << static_cast<int>(kind);
  // Valid blast ids run from 0 to kBoomCount - 1; the first id past the end must give null.
  for (int id = 0; id < forces_scene::kBoomCount; ++id) EXPECT_NE(nullptr, Prefabs::boomPrefab(id));
  EXPECT_EQ(nullptr, Prefabs::boomPrefab(forces_scene::kBoomCount));
  EXPECT_NE(nullptr, Prefabs::fertilizerPrefab());
}

// The templates are instantiated here, not just looked up, because sounds, glows and shots can be
// checked only on a built fighter. The data root is set before the registry is filled.
TEST(ForcesScene, EveryFighterReloadsWithASoundGlowsWithGadgetsAndItsShotSparkles) {
  engine::TestHost host;
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  auto& prefabs = host.world().CreateObject("Prefabs").AddComponent<Prefabs>();
  forces_scene::FillPrefabs(prefabs);
  for (PLANT_TYPE kind :
       {PLANT_TYPE::PEAS, PLANT_TYPE::CUCUMBER, PLANT_TYPE::CORN, PLANT_TYPE::SUNFLOWER_AG,
        PLANT_TYPE::TOMATO, PLANT_TYPE::PUMPKIN, PLANT_TYPE::PEPPER}) {
    SCOPED_TRACE(static_cast<int>(kind));
    engine::Object& made = host.world().Instantiate(*Prefabs::plantPrefab(static_cast<int>(kind)));
    auto* plant = made.GetComponent<BasePlant>();
    ASSERT_NE(nullptr, plant);
    ASSERT_TRUE(plant->relSound);
    EXPECT_EQ("reload", plant->relSound->name);
    // Three glows, as many as the gadget levels the pumpkin's gadget test steps through.
    ASSERT_EQ(3u, plant->gadgets.size());
    for (const engine::Template& glow : plant->gadgets) EXPECT_TRUE(glow);
    // The pumpkin jumps itself instead of throwing a shot, so it has no ammo to build and its
    // checks end here.
    if (kind == PLANT_TYPE::PUMPKIN) continue;
    engine::Object& shot = host.world().Instantiate(plant->ammo);
    auto* ammo = shot.GetComponent<BaseAmmo>();
    ASSERT_NE(nullptr, ammo);
    EXPECT_TRUE(ammo->effect);
    // The cast gives null for the other shots, so the fire is asked of the pepper's alone.
    if (auto* pepper = dynamic_cast<PepperAmmo*>(ammo)) {
      EXPECT_TRUE(pepper->fire);
    }
  }
  // The burning walkers' flames.
  ASSERT_NE(nullptr, Prefabs::burnFX());
  EXPECT_FALSE(Prefabs::burnFX()->activeSelf());
}

TEST(ForcesScene, ThePumpkinComesWithItsArrowItsJumpSoundsAndItsSuperLook) {
  engine::TestHost host;
  engine::SetDataRoot(MF_SOURCE_DATA_DIR);
  // Built straight from its template, so this test needs no registry object in the world.
  engine::Object& made = host.world().Instantiate(forces_scene::PlantTemplate(PLANT_TYPE::PUMPKIN));
  auto* pumpkin = made.GetComponent<Pumpkin>();
  ASSERT_NE(nullptr, pumpkin);
  ASSERT_TRUE(pumpkin->arrow);
  EXPECT_FALSE(pumpkin->arrow->activeSelf());
  ASSERT_TRUE(pumpkin->jumpStart && pumpkin->jumpEnd);
  EXPECT_EQ("pumpkin_jump", pumpkin->jumpStart->name);
  EXPECT_EQ("pumpkin_land", pumpkin->jumpEnd->name);
  ASSERT_TRUE(pumpkin->smr);
  // The super look is a shift of the body part's drawing by (0.5, 0). Switching it off must bring
  // the offset back to exactly zero, or an ordinary pumpkin would keep the super look.
  pumpkin->SetSuperMaterial(true);
  EXPECT_EQ(engine::Vec2(0.5f, 0), pumpkin->smr->PartOffset(Pumpkin::kBodyPart));
  pumpkin->SetSuperMaterial(false);
  EXPECT_EQ(engine::Vec2(), pumpkin->smr->PartOffset(Pumpkin::kBodyPart));
}
