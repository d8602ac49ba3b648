// The template registry: neutral answers without a battle scene, slot lookups that answer
// "no template" for empty and out-of-range slots, and the enemy kinds' slots.
#include "battle/prefabs.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"

namespace {

// The callback does nothing because these tests look templates up and compare names; none is ever
// built into an object.
engine::Template Named(const std::string& name) {
  return {name, [](engine::Object&) {}};
}

}  // namespace

// No host or Prefabs component exists here, so each static accessor has to cope with a missing
// instance instead of reading through it.
TEST(Prefabs, AnswersNoneWithoutARegistry) {
  EXPECT_EQ(nullptr, Prefabs::plantPrefabs());
  EXPECT_EQ(nullptr, Prefabs::enemyPrefabs());
  EXPECT_EQ(nullptr, Prefabs::bubleTexts());
  EXPECT_EQ(nullptr, Prefabs::pointText());
  EXPECT_EQ(nullptr, Prefabs::comicsTextPrefab());
  EXPECT_EQ(nullptr, Prefabs::mat());
  EXPECT_EQ(nullptr, Prefabs::matLine());
  EXPECT_EQ(nullptr, Prefabs::slow());
  EXPECT_EQ(nullptr, Prefabs::enemyPrefab(1));
  EXPECT_EQ(nullptr, Prefabs::fertelizerEffectAt(0));
  EXPECT_FALSE(Prefabs::HasEnemyTemplate(ENEMY_TYPE::INFANTRY));
}

TEST(Prefabs, SlotLookupsAnswerNoTemplateForEmptyOrMissingSlots) {
  engine::TestHost host;
  engine::Object& holder = host.world().CreateObject("Prefabs");
  auto& prefabs = holder.AddComponent<Prefabs>();
  // Gives slots 0 to 21. Those not filled below stay default-constructed, which the lookups must
  // report as null just like an index outside the list.
  prefabs._enemyPrefabs.resize(22);
  prefabs._enemyPrefabs[1] = Named("Infantry");
  prefabs._enemyPrefabs[6] = Named("CarrotBomber");
  prefabs._enemyPrefabs[21] = Named("ParachuteBox");
  prefabs._bubleTexts = {Named("Bubble0")};
  prefabs._pointText = Named("PointText");

  // The lookups below are static and go through _this, so the test stops here if adding the
  // component did not register it.
  ASSERT_EQ(&prefabs, Prefabs::_this.get());
  EXPECT_EQ("Infantry", Prefabs::enemyPrefab(1)->name);
  EXPECT_EQ(nullptr, Prefabs::enemyPrefab(2));   // an empty slot
  EXPECT_EQ(nullptr, Prefabs::enemyPrefab(22));  // past the end
  EXPECT_EQ(nullptr, Prefabs::enemyPrefab(-1));
  EXPECT_EQ(nullptr, Prefabs::bubleText(4));
  EXPECT_EQ("Bubble0", Prefabs::bubleText(0)->name);
  EXPECT_EQ("PointText", Prefabs::pointText()->name);
  EXPECT_EQ(nullptr, Prefabs::comicsTextPrefab());  // an empty single slot

  // Slot and template are checked separately because neither implies the other: HEAVY_INFANTRY has
  // slot 2 but nothing in it, while WAVE has slot -1 and still counts as having a template.
  struct Case {
    ENEMY_TYPE type;
    int slot;
    bool hasTemplate;
  };
  // Several types may share one slot, as both bomber variants do with 6 and the boxes with 21.
  // GORILLA_BIG's slot 20 is inside the list but empty, and UNKNOWN maps to the empty slot 0.
  const Case cases[] = {
      {ENEMY_TYPE::INFANTRY, 1, true},
      {ENEMY_TYPE::HEAVY_INFANTRY, 2, false},
      {ENEMY_TYPE::WAVE, -1, true},  // brings no enemy, needs no template
      {ENEMY_TYPE::CARROT_BOMBER_COIN, 6, true},
      {ENEMY_TYPE::CARROT_BOMBER_GADGET, 6, true},
      {ENEMY_TYPE::BOX_PEPPER, 21, true},
      {ENEMY_TYPE::BOX_CORN, 21, true},
      {ENEMY_TYPE::GORILLA_BIG, 20, false},
      {ENEMY_TYPE::UNKNOWN, 0, false},
      {static_cast<ENEMY_TYPE>(-1), -1, false},  // an unknown name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.slot, Prefabs::EnemySlot(c.type)) << static_cast<int>(c.type);
    EXPECT_EQ(c.hasTemplate, Prefabs::HasEnemyTemplate(c.type)) << static_cast<int>(c.type);
  }

  // At run time an appearance without a template is skipped with a log line.
  EXPECT_EQ(nullptr, Prefabs::EnemyTemplate(ENEMY_TYPE::GORILLA_BIG));
  // The log names the type when it has a name; the value -1 has none, so its number is printed
  // instead.
  EXPECT_TRUE(host.log().Contains("no template for enemy type GORILLA_BIG, skipped"));
  EXPECT_EQ(nullptr, Prefabs::EnemyTemplate(static_cast<ENEMY_TYPE>(-1)));
  EXPECT_TRUE(host.log().Contains("no template for enemy type -1, skipped"));
  // BOX_TOMATO is absent from the table above and reaches the shared box slot 21 as well.
  EXPECT_EQ("ParachuteBox", Prefabs::EnemyTemplate(ENEMY_TYPE::BOX_TOMATO)->name);

  // Destroying the holder must clear the static instance at once, with no frame run, so that the
  // accessors answer null again and not from a dead component.
  host.world().DestroyImmediate(holder);
  EXPECT_EQ(nullptr, Prefabs::enemyPrefabs());
}
