// What a picked-up bonus does in the battle (reload at once, first aid, freezing, slowing and
// poisoning every enemy, coins, the earthquake), and the achievements that bonuses and air
// bombs feed, each counted from the event itself.
#include "battle/const.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "drops_battle.h"
#include "economy/kelto_progress.h"
#include "enemies/enemy_effect.h"
#include "engine/core/log.h"
#include "forces/drops_scene.h"
#include "forces/forces_scene.h"
#include "forces/parachute.h"
#include "forces/plant_control.h"
#include "forces_battle.h"
#include "screens/game_menu.h"

namespace {

using engine::Vec2;

// Each test starts the quiet level, makes one bonus kind the only one that can be drawn, and taps
// the landed bonus; what it did is then read from hand-made enemies, the bags, the coins and the
// statics of Bonuses and Kelto_Progress. PlayQuietly has to come first, because TakeBonus writes
// into the level record of the loaded battle. Enemies and bag damage must be in place before
// TakeBonus, since the tap inside it applies the effect. The last test taps an air bomb instead.
class BonusEffects : public DropsBattle {
 protected:
  void PlayQuietly() {
    LoadAndPlay("drops_quiet.txt");
    scheduler()._aeroBonusTime = 1000;
  }
  // Releases a bonus of `kind` over the shelf of row 3, waits for it to land and taps it.
  void TakeBonus(BONUS_TYPE kind) {
    // One nonzero weight is the whole sum after Normalize, so a draw can give only `kind`, unless
    // the state of the battle takes that weight away.
    BonusChanses c;
    c.SetItem(kind, 1);
    c.Normalize();
    chances() = c;
    const Vec2 at{PathClass::XToCellCenterX(5), PathClass::YToCellCenterY(2)};
    engine::Object& made = world().Instantiate(drops_scene::BonusTemplate(), nullptr, {at, 0});
    // The Ref turns false once the bonus is destroyed, which lets the last assertion see that the
    // tap removed it.
    const engine::Ref<Bonus> bonus(made.GetComponent<Bonus>());
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(host->RunUntil([&bonus] { return bonus && !bonus->_fall; }, 3));
    ASSERT_EQ(kind, bonus->_type);
    Tap(bonus->transform().position().xy());
    ASSERT_FALSE(bonus) << "the tap did not take the bonus";
  }
  // The health is set inside the template, while the object is being made, and the collider is
  // filled in by hand right after.
  TargetEnemy& Target(Vec2 at, float health) {
    const engine::Template t{"Target", [health](engine::Object& root) {
                               root.AddComponent<TargetEnemy>().startHealth = health;
                             }};
    auto* enemy = world().Instantiate(t, nullptr, {at, 0}).GetComponent<TargetEnemy>();
    enemy->_collider = enemy->_GetCollider();
    return *enemy;
  }
  static const Kelto_Achievement& Achievement(ACHIEVEMENT a) {
    return *Kelto_Progress::GetAchievement(a);
  }
};

TEST_F(BonusEffects, EachKindDoesWhatItsPictureShows) {
  struct Row {
    BONUS_TYPE kind;
    bool frozen, slowed, poisoned;
    int coins;
    int healed;  // bag health regained
  };
  const Row rows[] = {
      {BONUS_TYPE::FROZE, true, false, false, 0, 0},
      {BONUS_TYPE::SLOW, false, true, false, 0, 0},
      {BONUS_TYPE::POISON, false, false, true, 0, 0},
      {BONUS_TYPE::COIN_SILVER, false, false, false, CONST::COINS_SILVER, 0},
      {BONUS_TYPE::COIN_GOLD, false, false, false, CONST::COINS_GOLD, 0},
      {BONUS_TYPE::HEALTH, false, false, false, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(EnumName(row.kind));
    // Loading again for every row puts the coins back to 0 and the bags to their full 6.
    PlayQuietly();
    // Leaves 4 of 6. The HEALTH row depends on it: full bags take away the weight of first aid,
    // and the draw would fall back to a silver coin.
    Fertilizer::all[0]->ApplyDamage(2);
    // With 100 health the walker outlives the poison, so its state can still be read.
    TargetEnemy& walker = Target({PathClass::XToCellCenterX(8), 0}, 100);
    engine::Object& ice = world().CreateObject("Freeze", &walker.object());
    walker.freezeObject = &ice.AddComponent<EnemyEffect>();
    TakeBonus(row.kind);
    EXPECT_EQ(row.frozen, walker.frozen());
    EXPECT_EQ(row.slowed, walker.slowed());
    EXPECT_EQ(row.poisoned, walker.poisoned());
    EXPECT_EQ(row.coins, GameLogic::coinsCoins());
    EXPECT_EQ(4 + row.healed, Fertilizer::GetCount());
  }
}

TEST_F(BonusEffects, TheReloadBonusLastsTenSecondsOfPlay) {
  PlayQuietly();
  TakeBonus(BONUS_TYPE::RELOAD);
  EXPECT_TRUE(Bonuses::isReload);
  // Checked on both sides of the limit: still on after 9.8 seconds, off after 10.1.
  Seconds(9.8f);
  EXPECT_TRUE(Bonuses::isReload);
  Seconds(0.3f);
  EXPECT_FALSE(Bonuses::isReload);
}

TEST_F(BonusEffects, TheEarthquakeBonusWaitsForAShakeOfTheDevice) {
  PlayQuietly();
  TakeBonus(BONUS_TYPE::EARTHQUAKE);
  EXPECT_TRUE(Bonuses::canShake);
  EXPECT_TRUE(GameLogic::_this->gameMenu->earthQuakeButton);
  EXPECT_EQ(0, Achievement(ACHIEVEMENT::EARTHQUAKE).levelParam);
  // Two frames at rest come first, so that the jump to 6 within one frame reads as a shake.
  host->SetAcceleration({0, 0, 0});
  Frames(2);
  host->SetAcceleration({0, 6, 0});
  Frames(1);
  host->SetAcceleration({0, 0, 0});
  EXPECT_FALSE(Bonuses::canShake);
  EXPECT_FALSE(GameLogic::_this->gameMenu->earthQuakeButton);
  EXPECT_GE(PlantControl::_this->_earthquakeCount, 0);
  EXPECT_EQ(1, Achievement(ACHIEVEMENT::EARTHQUAKE).levelParam);
  EXPECT_GT(Achievement(ACHIEVEMENT::EARTHQUAKE).progress, 0);
}

TEST_F(BonusEffects, FirstAidOnDamagedBagsCountsHealth) {
  PlayQuietly();
  // One lost health is the least that keeps first aid in the draw.
  Fertilizer::all[1]->ApplyDamage(1);
  TakeBonus(BONUS_TYPE::HEALTH);
  EXPECT_EQ(1, Achievement(ACHIEVEMENT::HEALTH).levelParam);
  EXPECT_GT(Achievement(ACHIEVEMENT::HEALTH).progress, 0);
}

TEST_F(BonusEffects, EnemiesKilledByThePoisonBonusCountPoison) {
  PlayQuietly();
  TargetEnemy& weak = Target({PathClass::XToCellCenterX(8), 0}, 0.5f);
  TakeBonus(BONUS_TYPE::POISON);
  // Poison works over time, hence the wait; half a point of health keeps it short.
  ASSERT_TRUE(host->RunUntil([&weak] { return weak.deaths > 0; }, 15));
  EXPECT_EQ(1, Achievement(ACHIEVEMENT::POISON).levelParam);
  EXPECT_GT(Achievement(ACHIEVEMENT::POISON).progress, 0);
}

TEST_F(BonusEffects, AnAirBombThatKillsFiveCountsGodlikeAndAWinFoldsItIn) {
  PlayQuietly();
  const Vec2 at{0, 2 * CONST::CELL_SIZE.y};
  // Five is the smallest count for GODLIKE. The offsets run from -0.8 to 0.8 cell radii, well
  // inside the blast of three.
  for (int i = 0; i < 5; ++i) Target(at + Vec2((i - 2) * 0.4f * CONST::CELL_RADIUS, -0.5f), 3);
  world().Instantiate(*Prefabs::aero(0), &scheduler().object(), {50, 0, 0});
  Frames(1);
  auto* chute = world().FindFirst<Parachute>(true);
  // The first frame has set the start position, so it is overridden only now; with speed 0 the
  // load hangs still at `at` after the next frame.
  chute->_startPosition = {at.x, at.y, chute->_startPosition.z};
  chute->_speed = 0;
  Frames(1);
  // Read before the tap, so the final comparison covers both the blast and the win.
  const float before = Achievement(ACHIEVEMENT::GODLIKE).progress;
  Tap(at);
  EXPECT_EQ(1, Achievement(ACHIEVEMENT::GODLIKE).levelParam);
  GameLogic::GameOver(true);
  EXPECT_GT(Achievement(ACHIEVEMENT::GODLIKE).progress, before);
}

}  // namespace
