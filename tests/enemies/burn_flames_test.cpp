// The flames of a burning walker: a copy of the registry's burn effect that burns with the
// walker and fades away once the walker is gone.
#include "enemies/burn_flames.h"
#include "battle/prefabs.h"
#include "enemies/enemy_effect.h"
#include "enemies/heavy_infantry.h"
#include "enemy_battle.h"
#include "engine/render/renderable.h"
#include "forces/fighter_dressing.h"

namespace {

using enemy_test::EnemyBattle;

class Flames : public EnemyBattle {
 protected:
  void SetUp() override {
    Load("enemies_quiet.txt", 0, [] { fighter_dressing::FillEffects(*Prefabs::_this); });
    QuietSpawner();
    Play();
    enemy_test::BuildGraph();
    MakeBags();
    host.RunFrames(1);
  }
};

}  // namespace

TEST_F(Flames, ABurningWalkerShowsTheRegistrysFlamesUntilItIsGoneAndThenTheyFade) {
  auto& walker = Spawn<HeavyInfantry>(ENEMY_TYPE::HEAVY_INFANTRY);
  host.RunFrames(10);
  walker.ApplyDamage(100, true);
  EnemyEffect* effect = walker._burnFX.get();
  ASSERT_NE(nullptr, effect);
  EXPECT_TRUE(effect->isPlaying());
  const engine::Ref<engine::Object> flames(&effect->object());
  auto* sprite = flames->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(nullptr, sprite);
  EXPECT_EQ("burn_flames", sprite->material.texture);
  EXPECT_TRUE(flames->activeSelf());  // the registry's own stays hidden
  EXPECT_FALSE(Prefabs::burnFX()->activeSelf());
  // The walker burns away within a second; the flames fade in a moment after it.
  const engine::Ref<HeavyInfantry> burning(&walker);
  ASSERT_TRUE(host.RunUntil([&] { return !burning; }, 2));
  ASSERT_TRUE(flames);
  EXPECT_FALSE(flames->GetComponent<EnemyEffect>()->emitting());
  EXPECT_TRUE(host.RunUntil([&] { return !flames; }, BurnFlames::kFadeSeconds + 0.2f));
}
