// Bonus pick-ups: the kind drawn from the chances adjusted to the battle (full or nearly empty
// bags, the coin caps, a waiting earthquake), the fall and landing on shelves, the life and the
// blink, and taking a bonus with a tap.
#include <cmath>

#include "battle/const.h"
#include "battle/path_class.h"
#include "drops_battle.h"
#include "engine/render/renderable.h"
#include "forces/drops_scene.h"

namespace {

using engine::Vec2;

// The tests set the level's weights, let Bonuses adjust them to the bags, the coin counts and a
// waiting earthquake, and check the kind drawn. A released bonus takes its kind from the same
// draw, falls until a shelf holds it or it leaves the field, and otherwise goes by a tap, by age
// or with the end of the battle. The level must be loaded before chances(), Release or Damage is
// used, as they reach into the running battle. Weights belong before Release, so that the draw
// sees them.
class BonusPickups : public DropsBattle {
 protected:
  void PlayQuietly() {
    LoadAndPlay("drops_quiet.txt");
    // Holds back the scheduler's own drops, so that Bonus::all contains just what a test released.
    scheduler()._aeroBonusTime = 1000;
  }
  // Every bonus kind with the same weight, normalised as at the level start.
  static BonusChanses Even() {
    BonusChanses c;
    // Eight equal weights become 0.125 each once normalised.
    c.reload = c.health = c.froze = c.slow = c.coinSilver = c.coinGold = c.poision = c.earthquake =
        1;
    c.Normalize();
    return c;
  }
  // Only the given kind can be drawn.
  void OnlyKind(BONUS_TYPE kind) {
    // The adjustments to the battle still apply: HEALTH with full bags would lose its weight and a
    // silver coin would come instead.
    BonusChanses c;
    c.SetItem(kind, 1);
    c.Normalize();
    chances() = c;
  }
  // A bonus released at a world point with an upward start speed; its first frame has run.
  Bonus& Release(Vec2 at, float startSpeed = 0) {
    engine::Template t = drops_scene::BonusTemplate();
    engine::Object& made = world().Instantiate(t, &scheduler().object(), {at, 0});
    Bonus* bonus = made.GetComponent<Bonus>();
    // Set between creation and the first frame, so that the speed is there when the bonus begins
    // to move.
    bonus->startSpeed = startSpeed;
    Frames(1);
    return *bonus;
  }
  // The two bags hold six health together: (1, 0) leaves five, (2, 2) leaves two.
  static void Damage(int upper, int lower) {
    Fertilizer::all[0]->ApplyDamage(upper);
    Fertilizer::all[1]->ApplyDamage(lower);
  }
};

TEST_F(BonusPickups, TheKindIsTheFirstWhoseRunningSumReachesTheRandomValue) {
  BonusChanses c;
  // The running sums are 0.25, 0.5, 0.75 and 1. A value equal to a sum still belongs to that kind,
  // so 0.25 gives RELOAD and 0.26 HEALTH.
  c.reload = c.health = c.froze = c.slow = 0.25f;
  struct Row {
    float r;
    BONUS_TYPE kind;
  };
  const Row rows[] = {{0, BONUS_TYPE::RELOAD},     {0.25f, BONUS_TYPE::RELOAD},
                      {0.26f, BONUS_TYPE::HEALTH}, {0.5f, BONUS_TYPE::HEALTH},
                      {0.7f, BONUS_TYPE::FROZE},   {0.8f, BONUS_TYPE::SLOW},
                      {1, BONUS_TYPE::SLOW}};
  for (const Row& row : rows) EXPECT_EQ(row.kind, Bonuses::BonusTypeAt(row.r, c)) << row.r;
  // With no weight at all no sum reaches 0.5, and TOTAL stands for "no kind".
  EXPECT_EQ(BONUS_TYPE::TOTAL, Bonuses::BonusTypeAt(0.5f, BonusChanses{}));

  BonusChanses late;  // only the last kind
  late.earthquake = 1;
  EXPECT_EQ(BONUS_TYPE::EARTHQUAKE, Bonuses::BonusTypeAt(1, late));
}

TEST_F(BonusPickups, TheChancesFollowTheBagsTheCoinCapsAndAWaitingEarthquake) {
  struct Row {
    const char* what;
    int upperDamage, lowerDamage;
    int silver, silverCap, gold, goldCap;
    bool canShake;
    // What becomes of the weights of first aid, silver, gold and the earthquake.
    float health, coinSilver, coinGold, earthquake;
  };
  // The last four numbers are factors on the weights. First aid gets 0 with full bags and 2 when
  // two health are left. A cap of 0 means no limit: five gold coins against cap 0 keep their
  // weight, while two silver ones against cap 2 lose it.
  const Row rows[] = {
      {"full bags", 0, 0, 0, 0, 0, 0, false, 0, 1, 1, 1},
      {"five of six", 1, 0, 0, 0, 0, 0, false, 1, 1, 1, 1},
      {"two left", 2, 2, 0, 0, 0, 0, false, 2, 1, 1, 1},
      {"silver capped", 0, 0, 2, 2, 0, 0, false, 0, 0, 1, 1},
      {"silver under its cap", 0, 0, 1, 2, 5, 0, false, 0, 1, 1, 1},
      {"gold capped", 0, 0, 0, 0, 3, 3, false, 0, 1, 0, 1},
      {"earthquake waiting", 0, 0, 0, 0, 0, 0, true, 0, 1, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh battle for each row makes the bags whole again before Damage.
    LoadAndPlay("drops_quiet.txt");
    Damage(row.upperDamage, row.lowerDamage);
    BonusChanses level = Even();
    level.coinSilverCount = row.silverCap;
    level.coinGoldCount = row.goldCap;
    chances() = level;
    // Set after the load, so that the level start cannot clear them.
    Bonuses::silverCount = row.silver;
    Bonuses::goldCount = row.gold;
    Bonuses::canShake = row.canShake;

    BonusChanses expected = level;
    expected.health *= row.health;
    expected.coinSilver *= row.coinSilver;
    expected.coinGold *= row.coinGold;
    expected.earthquake *= row.earthquake;
    // The factors change the sum, so the shares shift for every kind. With two health left, 0.25
    // for first aid and seven times 0.125 make 1.125, which gives first aid 2/9 and the others 1/9
    // each.
    expected.Normalize();
    const BonusChanses got = Bonuses::GetChanses();
    for (int kind = -1; kind < 8; ++kind)
      EXPECT_NEAR(expected.Item(BONUS_TYPE(kind)), got.Item(BONUS_TYPE(kind)), 1e-6f) << kind;
  }
}

TEST_F(BonusPickups, CoinsAreCountedAndStopAtTheirCaps) {
  PlayQuietly();
  BonusChanses c;
  c.coinSilver = c.coinGold = 1;
  c.coinSilverCount = 2;
  c.Normalize();
  chances() = c;
  int silver = 0, gold = 0;
  // Silver and gold start at one half each. Once two silver coins are drawn their weight is 0 and
  // the rest of the forty are gold, which has no cap here: 2 + 38.
  for (int i = 0; i < 40; ++i) {
    // Whatever is not silver is counted as gold, which holds because only these two kinds have a
    // weight. GetBonusType raises the coin counts itself, at the draw and not when a coin is
    // taken.
    const BONUS_TYPE kind = Bonuses::GetBonusType();
    (kind == BONUS_TYPE::COIN_SILVER ? silver : gold) += 1;
  }
  EXPECT_EQ(2, silver);
  EXPECT_EQ(2, Bonuses::silverCount);
  EXPECT_EQ(38, gold);
  EXPECT_EQ(38, Bonuses::goldCount);

  // With nothing left to draw the kind is a silver coin that is not counted.
  chances() = BonusChanses{};
  EXPECT_EQ(BONUS_TYPE::COIN_SILVER, Bonuses::GetBonusType());
  EXPECT_EQ(2, Bonuses::silverCount);
  EXPECT_TRUE(host->log().Contains("f#ck!"));
}

TEST_F(BonusPickups, NoSecondEarthquakeIsDrawnWhileOneWaitsToBeShaken) {
  PlayQuietly();
  BonusChanses c;
  c.earthquake = c.froze = 1;
  c.Normalize();
  chances() = c;
  Bonuses::canShake = true;
  // If the earthquake kept its half, thirty draws without it would happen about once in 2^30 runs.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(BONUS_TYPE::FROZE, Bonuses::GetBonusType());
}

TEST_F(BonusPickups, ABonusFallsOntoTheFirstShelfBelowItAndOnlyOnTheWayDown) {
  PlayQuietly();
  OnlyKind(BONUS_TYPE::FROZE);
  struct Row {
    const char* what;
    float column, row;  // where it is released
    float startSpeed;
    int landsOnRow;  // -1: falls out of the field
  };
  // Rows count downwards. Column 7 has shelves on rows 3 and 5: a bonus let go on row 4 lands on
  // 5, but one thrown up passes the shelf of row 3 from below and lands on it coming back.
  const Row rows[] = {
      {"over one shelf", 5, 0, 0, 3},
      {"between two shelves", 7, 4, 0, 5},
      {"thrown up through the upper shelf", 7, 4, 8, 3},
      {"over no shelf", 3, 0, 0, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Vec2 at{PathClass::XToCellCenterX(row.column), PathClass::YToCellCenterY(row.row)};
    Bonus& bonus = Release(at, row.startSpeed);
    EXPECT_FLOAT_EQ(-7.7f, bonus._startPosition.z);
    const float size = CONST::CHARACTER_SIZE_MULTIPLIER * Bonus::SIZE;
    EXPECT_FLOAT_EQ(size, bonus.transform().localScale().x);
    float highest = at.y;
    // A bonus that leaves the field is destroyed and the Ref turns false, so the wait ends for
    // both outcomes.
    const engine::Ref<Bonus> ref(&bonus);
    const bool landed = host->RunUntil(
        [&ref, &highest] {
          if (!ref) return true;
          highest = std::max(highest, ref->transform().position().y);
          return !ref->_fall;
        },
        4);
    ASSERT_TRUE(landed);
    // Here the bonus no longer exists, so the row must end before the code below reads it.
    if (row.landsOnRow < 0) {
      EXPECT_TRUE(Bonus::all.empty());
      continue;
    }
    ASSERT_FALSE(Bonus::all.empty());
    const engine::Vec3 p = bonus.transform().position();
    // The centre rests one radius above the lower edge of the shelf's row.
    EXPECT_NEAR(PathClass::YToCellBottomY(static_cast<float>(row.landsOnRow)) + Bonus::Radius(),
                p.y, 1e-4f);
    EXPECT_FLOAT_EQ(-7.7f, p.z);
    if (row.startSpeed > 0) {
      // Shows that the bonus really rose past the shelf before it landed there.
      EXPECT_GT(highest, PathClass::YToCellBottomY(3));
    }
    // Otherwise the next row would find this bonus in Bonus::all.
    world().Destroy(bonus.object());
    Frames(1);
  }
}

TEST_F(BonusPickups, ALandedBonusBlinksInTheSecondHalfOfItsSevenSecondsAndGoes) {
  struct Point {
    float x, opacity;
  };
  // x is the share of the life that has passed. Between the corner points the opacity runs
  // straight: 0.6375 is halfway from 0.595 to 0.68, and 0.7 halfway from 0.4 to 1.
  const Point curve[] = {{0, 1},          {0.3f, 1},  {0.51f, 1},     {0.595f, 0.4f},
                         {0.6375f, 0.7f}, {0.68f, 1}, {0.765f, 0.3f}, {0.903f, 0.2f},
                         {0.978f, 0.5f},  {1, 0},     {1.2f, 0}};
  for (const Point& p : curve) EXPECT_NEAR(p.opacity, Bonus::getFlastValue(p.x), 1e-5f) << p.x;

  PlayQuietly();
  OnlyKind(BONUS_TYPE::SLOW);
  Bonus& bonus = Release({PathClass::XToCellCenterX(5), PathClass::YToCellCenterY(2)});
  auto* picture = bonus.object().GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(Bonus::_offset[3], picture->material.textureOffset);
  Seconds(3);
  EXPECT_FLOAT_EQ(1, picture->material.color.a);
  // 4.1 of 7 seconds is a share of about 0.586, on the first fade from 0.51 to 0.595.
  Seconds(1.1f);
  EXPECT_LT(picture->material.color.a, 1);
  // Paused time does not count.
  GameLogic::Pause();
  // If these five seconds counted, the age would be 9.1 and the bonus gone.
  Seconds(5);
  EXPECT_FALSE(Bonus::all.empty());
  GameLogic::UnPause();
  // 3 + 1.1 + 2.8 makes 6.9 seconds of play, just short of seven; the next 0.2 pass the limit.
  Seconds(2.8f);
  EXPECT_FALSE(Bonus::all.empty());
  Seconds(0.2f);
  EXPECT_TRUE(Bonus::all.empty());
}

TEST_F(BonusPickups, ATapTakesTheBonusButNotDuringAPause) {
  PlayQuietly();
  OnlyKind(BONUS_TYPE::COIN_GOLD);
  Bonus& bonus = Release({PathClass::XToCellCenterX(5), PathClass::YToCellCenterY(2)});
  // A landed bonus stays put, so the point read next is still under the finger while Tap runs its
  // frames.
  ASSERT_TRUE(host->RunUntil([&bonus] { return !bonus._fall; }, 3));
  const Vec2 at = bonus.transform().position().xy();
  GameLogic::Pause();
  // Null means that the press was not accepted.
  EXPECT_EQ(nullptr, bonus.Press(at));
  GameLogic::UnPause();
  EXPECT_EQ(0, GameLogic::coinsCoins());
  Tap(at);
  EXPECT_TRUE(Bonus::all.empty());
  EXPECT_EQ(CONST::COINS_GOLD, GameLogic::coinsCoins());
}

// The tap area compares the squared distance with the radius itself, so a bonus (whose radius
// is below one unit) takes taps a little beyond its picture.
TEST_F(BonusPickups, TheTapAreaHoldsTheSquaredDistanceAgainstTheRadiusItself) {
  PlayQuietly();
  Bonus& bonus = Release({PathClass::XToCellCenterX(5), PathClass::YToCellCenterY(2)});
  ASSERT_TRUE(host->RunUntil([&bonus] { return !bonus._fall; }, 3));
  const Vec2 at = bonus.transform().position().xy();
  // A squared distance below the radius means a distance below its square root: a radius of 0.25
  // would give a reach of 0.5.
  const float reach = std::sqrt(Bonus::Radius());
  // Holds only for a radius below 1; from 1 upwards the reach would no longer go beyond the
  // picture.
  ASSERT_GT(reach, Bonus::Radius());
  EXPECT_TRUE(bonus.HitTest(at + Vec2(0.99f * reach, 0)));
  EXPECT_FALSE(bonus.HitTest(at + Vec2(1.01f * reach, 0)));
}

TEST_F(BonusPickups, AtTheEndOfTheBattleEveryBonusVanishesWithoutBeingTaken) {
  PlayQuietly();
  // Coins make a wrongly taken bonus visible, as the coin count would leave 0.
  OnlyKind(BONUS_TYPE::COIN_SILVER);
  Release({PathClass::XToCellCenterX(5), PathClass::YToCellCenterY(2)});
  Release({PathClass::XToCellCenterX(7), PathClass::YToCellCenterY(4)});
  GameLogic::GameOver(true);
  Frames(2);
  EXPECT_TRUE(Bonus::all.empty());
  EXPECT_EQ(0, GameLogic::coinsCoins());
}

}  // namespace
