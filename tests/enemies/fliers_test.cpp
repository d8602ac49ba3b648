// The fliers on a quiet battle: the parachute boxes (kinds and their values, the crate's face,
// where they appear, the sinking and its double clock, the swing, right and wrong kills and
// escapes in battle and box points) and the birds (kinds, beats, the hover after its beat, the
// three hover loops, the dive at the bags, the tap, the fall onto walkers, the effects each
// phase takes, the retreat at a win) with the achievements they count.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/input_element_base.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "economy/kelto_progress.h"
#include "enemies/aero_enemy.h"
#include "enemies/bird_enemy.h"
#include "enemies/elusive.h"
#include "enemies/intelligent.h"
#include "enemies/plate_enemy.h"
#include "enemies/sturdly_fellow_click.h"
#include "enemies/sturdy_fellow.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "forces/base_ammo.h"
#include "forces/boom.h"
#include "forces/fertilizer.h"

using enemy_test::EnemyBattle;
using PHASE = BIRD_ENEMY_PHASE;

namespace {

// Plays single fliers on a silent level and compares their clocks, positions, points and
// achievement counts with values worked out by hand. The fixture loads the level with flier
// figures, stops the spawner and puts up a known jump graph and two bags; a test then makes its
// own flier. To avoid waiting for a chance event, tests write the phase, clock or position
// directly and let the next frame act on it. Score and achievement checks compare with a reading
// taken just before the event, because these counters live outside the flier. A flier that may
// vanish during the frames is watched through a Ref, which then turns empty.
enemies_scene::Figures Figures() {
  enemies_scene::Figures f = enemy_test::TestFigures();
  f.fliers.aeroEnemy = "fliers_box";
  f.fliers.intelligent = f.fliers.elusive = "fliers_bird_plain";
  f.fliers.sturdyFellow = "fliers_bird";
  return f;
}

class Fliers : public EnemyBattle {
 protected:
  // The order matters: the figures go into the prefabs before the first frame starts the level,
  // and the graph is built after it because BuildGraph clears the shelves and nodes that are
  // there. The last frame lets the new bags start before a test uses them.
  void SetUp() override {
    Load("enemies_quiet.txt", LevelId(),
         [] { enemies_scene::FillPrefabs(*Prefabs::_this, Figures()); });
    QuietSpawner();
    Play();
    graph = enemy_test::BuildGraph();
    MakeBags();
    host.RunFrames(1);
  }
  // A level without tutorial hints.
  virtual int LevelId() const { return 12; }
  template <class T>
  T& Make(ENEMY_TYPE type) {
    // The type must match T, since Spawn dereferences the result of a dynamic_cast. The extra
    // frame means the flier has already moved a little; tests that need its untouched starting
    // state call Spawn directly.
    T& enemy = Spawn<T>(type);
    host.RunFrames(1);
    return enemy;
  }
  // Runs frames until `done` holds or `seconds` have passed; answers the seconds run.
  template <class F>
  float RunUntil(F done, float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a float quotient just under a whole number
    // does not lose one.
    const int frames = static_cast<int>(seconds / host.frameSeconds() + 0.5f);
    for (int i = 1; i <= frames; ++i) {
      host.RunFrames(1);
      if (done()) return i * host.frameSeconds();
    }
    // A timeout gives -1. A success takes at least one frame, so its answer is above 0 and the two
    // can't be confused.
    return -1;
  }
  static int Count(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }
  // A bird hovering in its first loop at `at`.
  SturdyFellow& HoveringBird(engine::Vec3 at) {
    auto& bird = Make<SturdyFellow>(ENEMY_TYPE::STURDY_FELLOW);
    bird.transform().SetPosition(at);
    // Phase, clock and clip are set together, so the hover begins at its first moment without
    // waiting for the beat that would start it. The frame that follows brings the rest of the bird
    // in line with the new position.
    bird._phase = PHASE::SPECIAL_LOOP;
    bird._time = 0;
    bird.PlayAnim(BirdEnemy::SPC_LOOP, 0);
    host.RunFrames(1);
    return bird;
  }

  enemy_test::Graph graph;
};

// The level whose sighting hint is the sturdy fellow's.
class FliersOnTheBirdHintLevel : public Fliers {
 protected:
  // SetUp runs after construction, so this override is already in force when the base fixture asks
  // which level to load.
  int LevelId() const override { return CONST::TUTORIAL_BIRD_DAMAGE_LEVEL_NUMBER; }
};

}  // namespace

// --- Parachute boxes.

TEST_F(Fliers, EveryBoxKindComesFromSlot21WithItsValuesAndItsFace) {
  // The six kinds share one template, so health, points, penalty and face must all be set per kind
  // when the box is made. The faces are picked by texture offsets in steps of a quarter, on two
  // rows of the sheet.
  struct Case {
    ENEMY_TYPE type;
    float health, points, penalty;
    engine::Vec2 face;
  };
  const Case cases[] = {
      {ENEMY_TYPE::BOX_PEPPER, 0.5f, 5, 10, {0, 0.25f}},
      {ENEMY_TYPE::BOX_CUCUMBER, 0.5f, 5, 10, {0.25f, 0.25f}},
      {ENEMY_TYPE::BOX_TOMATO, 3, 5, 5, {0.5f, 0.25f}},
      {ENEMY_TYPE::BOX_SUNFLOWER, 1, 5, 2.5f, {0.75f, 0.25f}},
      {ENEMY_TYPE::BOX_PEAS, 0.5f, 5, 10, {0, 0}},
      {ENEMY_TYPE::BOX_CORN, 6, 5, 10, {0.25f, 0}},
  };
  const float s = CONST::CHARACTER_SIZE_MULTIPLIER * BaseEnemy::SIZE;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)));
    EXPECT_EQ(Prefabs::enemyPrefab(21), Prefabs::EnemyTemplate(c.type));
    auto& box = Spawn<AeroEnemy>(c.type);
    EXPECT_EQ(static_cast<int>(c.type) - 21, box._id);
    EXPECT_FLOAT_EQ(c.health, box.health());
    EXPECT_FLOAT_EQ(0, box.healthMax());  // the look never changes before it dies
    EXPECT_FLOAT_EQ(c.points, box._points);
    EXPECT_FLOAT_EQ(c.penalty, box._penalty);
    EXPECT_EQ(c.face, box.smr->textureOffset);
    const engine::Vec3 p = box._startPosition;
    // Turning x back into a column shows that the box starts in the middle of a whole column from
    // 4 to 10; the rounding check would catch a start between two columns. Its height is fixed at
    // row -2, above the field.
    const float column = PathClass::CellCenterXToX(p.x);
    EXPECT_GE(column, 4 - 1e-3f);
    EXPECT_LE(column, 10 + 1e-3f);
    EXPECT_NEAR(column, std::round(column), 1e-3f);
    EXPECT_NEAR(PathClass::YToCellCenterY(-2), p.y, 1e-4f);
    EXPECT_LE(p.z, -7.6f + 1e-4f);
    EXPECT_GE(p.z, -7.8f - 1e-4f);
    EXPECT_NEAR(s, box.transform().localScale().x, 1e-5f);
    // The base speed of 0.5 varies by a tenth either way, giving 0.45 to 0.55 before the
    // multiplier. The bounds take the first entry of FLY_SPEED_MUL as the smallest and entry 4 as
    // the largest.
    EXPECT_GE(box._speed, 0.5f * 0.9f * CONST::FLY_SPEED_MUL[0] - 1e-5f);
    EXPECT_LE(box._speed, 0.5f * 1.1f * CONST::FLY_SPEED_MUL[4] + 1e-5f);
    world().Destroy(box.object());
    host.RunFrames(1);
  }
}

TEST_F(Fliers, ABoxSinksOnADoubleClockAndSwingsThirtyDegreesAfterAQuarterPi) {
  // Spawn is used instead of Make because the clock is compared with an exact number of frames,
  // and Make would already have run one.
  auto& box = Spawn<AeroEnemy>(ENEMY_TYPE::BOX_PEAS);
  const engine::Vec3 start = box._startPosition;
  EXPECT_NEAR(0, box.transform().eulerAngles().z, 1e-3f);
  const float quarter = std::numbers::pi_v<float> / 4;
  // At 60 frames a second, pi/4 is 47.1 frames and rounds to 47, or 0.783 s. The doubled clock
  // then reads about 1.567, close to half pi, where the swing is at its widest.
  const int frames = static_cast<int>(std::round(quarter / host.frameSeconds()));
  host.RunFrames(frames);
  const float played = frames * host.frameSeconds();
  EXPECT_NEAR(2 * played, box._time, 1e-3f);
  const float z = box.transform().eulerAngles().z;
  // Euler angles may come back in the range 0 to 360, so a swing of -30 reads as 330. Folding it
  // lets the test accept either side.
  EXPECT_NEAR(30, z > 180 ? 360 - z : z, 0.6f);
  // The height is the start less clock times speed in cells. The clock already runs double, so the
  // box sinks two cells a second for each unit of speed.
  EXPECT_NEAR(start.y - 2 * played * box._speed * CONST::CELL_SIZE.y, box.transform().position().y,
              1e-3f);
  // The hit box is a square of one cell radius around the crate.
  const Orvex::Box hit = box.GetCollider();
  EXPECT_NEAR(CONST::CELL_RADIUS, hit.width(), 1e-4f);
  EXPECT_NEAR(CONST::CELL_RADIUS, hit.height(), 1e-4f);
  EXPECT_GT((box.transform().position().xy() - hit.center()).magnitude(),
            0.1f);  // under the canopy
}

TEST_F(Fliers, RightAndWrongKillsAndEscapesScoreBattleAndBoxPoints) {
  // A goal this high keeps the right kills in the table from winning the battle, which would stop
  // the later cases.
  GameLogic::_this->curentLevel.boxPoints = 1000;
  struct Case {
    ENEMY_TYPE type;
    int lastAmmo;     // the kind of the last projectile to strike anything; -2: it escapes
    float boxPoints;  // box points before
    int battle;       // battle points gained
    float boxAfter;   // box points after
    int kills;
  };
  // A right kill comes from the box's own ammo kind, 5 for corn and 2 for tomato, and adds its
  // points: 3 + 5 = 8. A wrong one takes the penalty, 20 - 10 = 10, and stops at zero, as 1 - 2.5
  // does, yet still counts as a kill. An escape costs battle points but leaves the box points and
  // the kill count alone.
  const Case cases[] = {
      {ENEMY_TYPE::BOX_CORN, 5, 0, 60, 5, 1},        // shot by the corn
      {ENEMY_TYPE::BOX_CORN, 0, 20, -120, 10, 1},    // burnt by the pepper's fire: wrong
      {ENEMY_TYPE::BOX_SUNFLOWER, 4, 1, -50, 0, 1},  // never below 0
      {ENEMY_TYPE::BOX_TOMATO, 2, 3, 35, 8, 1},
      {ENEMY_TYPE::BOX_PEPPER, -2, 7, -90, 7, 0},  // sinks away unshot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::to_string(c.lastAmmo));
    GameLogic::_this->_boxPoints = c.boxPoints;
    auto& box = Make<AeroEnemy>(c.type);
    engine::Ref<AeroEnemy> ref(&box);
    const int points = GameLogic::levelPoints();
    const int kills = GameLogic::killEnemyCount();
    if (c.lastAmmo == -2) {
      // The height is worked out from the clock, so moving the clock far ahead carries the box out
      // of the field on the next frame.
      box._time = 100;  // far below row 9
    } else {
      // The kind must be set before the damage, because the kill is judged by this shared value
      // and ApplyDamage is told only the amount.
      BaseAmmo::ammo = c.lastAmmo;
      box.ApplyDamage(box.health());
    }
    host.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(points + c.battle, GameLogic::levelPoints());
    EXPECT_FLOAT_EQ(c.boxAfter, GameLogic::currentBoxPoints());
    EXPECT_EQ(kills + c.kills, GameLogic::killEnemyCount());
  }
  EXPECT_FALSE(GameLogic::isEnd());
}

TEST_F(Fliers, ReachingTheBoxGoalWinsTheBattleWithTheWinningBoxsPoints) {
  GameLogic::_this->curentLevel.boxPoints = 10;
  // The peas box is worth 5, so a right kill brings 7.5 to 12.5 and passes the goal of 10. The
  // damage of 1 is more than its health of 0.5, so one call both kills the box and ends the
  // battle.
  GameLogic::_this->_boxPoints = 7.5f;
  auto& box = Make<AeroEnemy>(ENEMY_TYPE::BOX_PEAS);
  BaseAmmo::ammo = 4;
  const int points = GameLogic::levelPoints();
  box.ApplyDamage(1);
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_TRUE(GameLogic::_this->_win);
  // The winning box's own battle points are in the level's result.
  EXPECT_GE(GameLogic::levelPoints(), points + 25);
  // The stored result equals the final score only if the kill is paid before the win is recorded.
  EXPECT_EQ(GameLogic::levelPoints(), Kelto_Progress::GetLevelPoints(12));
}

TEST_F(Fliers, ABoxIsSightedOnceAsItSinksPastRowZero) {
  auto& box = Make<AeroEnemy>(ENEMY_TYPE::BOX_CUCUMBER);
  EXPECT_FALSE(box.wasView);
  const float seen = RunUntil([&] { return box.wasView; }, 10);
  ASSERT_GT(seen, 0);
  EXPECT_LT(box.transform().position().y, PathClass::YToCellCenterY(0));
  // One frame sinks the box by 2 * speed / 60 cells, so a margin of 3 is one and a half frames:
  // the sighting must come on the first frame below the middle of row 0.
  EXPECT_GT(box.transform().position().y,
            PathClass::YToCellCenterY(0) - 3 * box._speed * CONST::CELL_SIZE.y / 60);
}

// --- Birds.

TEST_F(Fliers, BirdKindsHaveTheirHealthSpeedBeatsAndKillPoints) {
  // beatCells sets the length of a wing beat, which gets shorter as the bird gets faster. mov2
  // tells whether the kind's second flight clip is checked against the same beat.
  struct Case {
    ENEMY_TYPE type;
    float health, speed, beatCells;
    bool mov2;
    int points;
  };
  const Case cases[] = {
      {ENEMY_TYPE::INTELLIGENT, 3, 1.4f, 1, true, 178},
      {ENEMY_TYPE::ELUSIVE, 6, 1.2f, 0.5f, true, 217},
      {ENEMY_TYPE::STURDY_FELLOW, 10, 0.6f, 0.5f, false, 268},
  };
  const float W = CONST::CELL_SIZE.x;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)));
    auto& bird = Make<BirdEnemy>(c.type);
    EXPECT_FLOAT_EQ(c.health, bird.health());
    EXPECT_FLOAT_EQ(c.health, bird.healthMax());
    // Each bird's speed varies by a fifth around its base: the sturdy fellow's 0.6 becomes 0.48 to
    // 0.72 before the level's multiplier.
    EXPECT_GE(bird._speed, c.speed * 0.8f * CONST::FLY_SPEED_MUL[0] - 1e-4f);
    EXPECT_LE(bird._speed, c.speed * 1.2f * CONST::FLY_SPEED_MUL[4] + 1e-4f);
    const float beat = c.beatCells * W / bird._speed;
    EXPECT_NEAR(beat, bird.animLength[BirdEnemy::MOV], 1e-4f);
    // The clip is sped up or slowed to fit the beat: a beat of 0.25 s needs speed 2, and one of 1
    // s needs 0.5.
    EXPECT_NEAR(0.5f / beat, bird.anim->State("mov")->speed, 1e-3f);
    if (c.mov2) {
      EXPECT_NEAR(beat, bird.animLength[BirdEnemy::MOV2], 1e-4f);
    }
    EXPECT_EQ(PHASE::MOVE, bird._phase);
    // Make has already flown the bird for one frame, so x gets a wide tolerance. The height gets a
    // tight one because the straight flight is level.
    EXPECT_NEAR(PathClass::XToCellCenterX(13), bird.transform().position().x, 0.1f);
    EXPECT_NEAR(PathClass::YToCellBottomY(0), bird.transform().position().y, 1e-4f);
    // A straight flight of one second covers its speed in cells, half that when slowed.
    const float x0 = bird.transform().position().x;
    host.RunFrames(60);
    EXPECT_NEAR(bird._speed * W, x0 - bird.transform().position().x, 0.02f);
    // Five seconds outlast the sixty frames measured below, so the slowdown can't run out halfway
    // and blur the distance.
    ASSERT_TRUE(bird.Slowdown(5));
    EXPECT_FLOAT_EQ(0.5f, bird.GetCoef());
    const float x1 = bird.transform().position().x;
    host.RunFrames(60);
    EXPECT_NEAR(0.5f * bird._speed * W, x1 - bird.transform().position().x, 0.02f);
    const int points = GameLogic::levelPoints();
    bird.ApplyDamage(100);
    EXPECT_EQ(points + c.points, GameLogic::levelPoints());
    EXPECT_EQ(PHASE::DEATH, bird._phase);
    host.RunFrames(60);
  }
}

TEST_F(Fliers, ABirdHoversAfterTheBeatItsNumberNamesForThreeLoops) {
  auto& bird = Make<SturdyFellow>(ENEMY_TYPE::STURDY_FELLOW);
  // _specialNumber counts from 0, so 4 names the fifth beat. The beat counter and the clock are
  // reset too, because the bird has already flown a frame.
  bird._specialNumber = 4;
  bird._number = 0;
  bird._time = 0;
  const float beat = bird.BeatLength();
  const float hover = RunUntil([&] { return bird._phase == PHASE::SPECIAL_START; }, 30);
  EXPECT_NEAR(5 * beat, hover, 2.5f / 60);  // after the fifth beat
  EXPECT_EQ(5, bird._number);
  const float x = bird.transform().position().x;
  const float loops = RunUntil([&] { return bird._phase == PHASE::SPECIAL_END; }, 10);
  // The opening clip takes 0.4 s and each of the three loops 0.3 s, so the hover's end begins 1.3
  // s after its start, give or take two and a half frames.
  EXPECT_NEAR(0.4f + 3 * 0.3f, loops, 2.5f / 60);
  RunUntil([&] { return bird._phase == PHASE::MOVE; }, 10);
  EXPECT_NEAR(x, bird.transform().position().x, 1e-4f);  // it hovered in place
  EXPECT_EQ(0, bird._specialCount);
}

TEST_F(Fliers, BirdsWithoutTheHoverClipsNeverHover) {
  auto& bird = Make<Intelligent>(ENEMY_TYPE::INTELLIGENT);
  // The number 0 would call for a hover after the very first beat. This bird's figure has no hover
  // clips, so it must fly on, and the first phase it changes to is the dive, left of column 4.5.
  bird._specialNumber = 0;
  RunUntil([&] { return bird._phase != PHASE::MOVE; }, 30);
  EXPECT_EQ(PHASE::ATTACK_START, bird._phase);
  EXPECT_LT(bird.transform().position().x, PathClass::XToCellCenterX(4.5f));
}

TEST_F(Fliers, ADivingBirdHitsTheBagsByTheirRules) {
  // With both bags standing a dive picks one of them by chance, never both, so the hits add up to
  // the number of dives. With one bag gone, every dive must go to the other.
  struct Case {
    bool bag0, bag1;   // standing
    int hits0, hits1;  // bag hits out of kDives dives (-1: about half)
  };
  constexpr int kDives = 60;
  const Case cases[] = {{true, true, -1, -1}, {true, false, kDives, 0}, {false, true, 0, kDives}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bag0) + std::to_string(c.bag1));
    int hits[2] = {0, 0};
    for (int i = 0; i < kDives; ++i) {
      // Health is refilled before each dive, so hits don't pile up to empty a bag and change the
      // rule under test. A bag that is meant to be gone is held at 0.
      for (int b = 0; b < 2; ++b) Fertilizer::At(b)->_health = (b == 0 ? c.bag0 : c.bag1) ? 3 : 0;
      auto& bird = Make<Elusive>(ENEMY_TYPE::ELUSIVE);
      engine::Ref<Elusive> ref(&bird);
      bird.transform().SetPosition({PathClass::XToCellCenterX(4.4f), PathClass::YToCellCenterY(3),
                                    bird.transform().position().z});
      // The dive is decided only when a beat ends, and only left of column 4.5; the bird at 4.4
      // with a full beat on its clock meets both conditions.
      bird._time = bird.BeatLength();  // the beat ends on the next frame: the dive
      RunUntil([&] { return !ref || ref->_phase == PHASE::DEATH; }, 5);
      for (int b = 0; b < 2; ++b)
        if (Fertilizer::At(b)->_health < ((b == 0 ? c.bag0 : c.bag1) ? 3 : 0)) ++hits[b];
      if (ref) world().Destroy(ref->object());
      host.RunFrames(1);
    }
    if (c.hits0 < 0) {
      // A fair choice gives 30 hits with a spread of about 4, so the allowed range of 15 to 45
      // makes a failure by bad luck very rare.
      EXPECT_NEAR(kDives / 2, hits[0], kDives / 4);
      EXPECT_NEAR(kDives / 2, hits[1], kDives / 4);
      EXPECT_EQ(kDives, hits[0] + hits[1]);
    } else {
      EXPECT_EQ(c.hits0, hits[0]);
      EXPECT_EQ(c.hits1, hits[1]);
    }
  }
}

TEST_F(Fliers, TheDiveFollowsItsPathFromWhereItBegan) {
  auto& bird = Make<Intelligent>(ENEMY_TYPE::INTELLIGENT);
  bird.transform().SetPosition({PathClass::XToCellCenterX(4.4f), PathClass::YToCellCenterY(0),
                                bird.transform().position().z});
  bird._time = bird.BeatLength();
  host.RunFrames(1);
  ASSERT_EQ(PHASE::ATTACK_START, bird._phase);
  const engine::Vec3 start = bird._startAttackPosition;
  host.RunFrames(30);
  const float t = bird._time;
  const engine::Vec3 p = bird.transform().position();
  // Both axes are measured from the point where the dive began. With the clock at 0.5 the bird is
  // 1 cell to the left and 4 * 0.125 = 0.5 cells down, and tilted by 30 degrees.
  EXPECT_NEAR(start.x - 2 * t * CONST::CELL_SIZE.x, p.x, 1e-3f);
  EXPECT_NEAR(start.y - 4 * t * t * t * CONST::CELL_SIZE.y, p.y, 1e-3f);
  EXPECT_NEAR(60 * t, bird.transform().localEulerAngles().z, 0.05f);
  // The loop phase follows the same path and clock as the start phase, so the bird doesn't jump
  // when the clip changes.
  EXPECT_EQ(PHASE::ATTACK_LOOP, bird._phase);
}

TEST_F(Fliers, OnlyAHoveringBirdIsTappedAndOnlyInsideItsHitBox) {
  const engine::Vec3 at{PathClass::XToCellCenterX(8), PathClass::YToCellCenterY(1), 0};
  auto& bird = HoveringBird(at);
  SturdlyFellowClick* target = bird.object().GetComponentInChildren<SturdlyFellowClick>();
  ASSERT_NE(nullptr, target);
  EXPECT_EQ(PRIORITY::EMENY, target->priority());
  const Orvex::Box box = bird.GetCollider();
  const engine::Vec2 outside = box.end() + engine::Vec2(0.01f, 0);
  // Each refusal below breaks one condition and then restores it, so no refusal can hide another.
  // The accepted press comes last because it ends the hover.
  EXPECT_EQ(nullptr, InputElementBase::OfferPress(outside));
  bird._phase = PHASE::MOVE;
  EXPECT_EQ(nullptr, InputElementBase::OfferPress(box.center()));
  bird._phase = PHASE::SPECIAL_LOOP;
  bird._isEating = true;  // in the frog's mouth
  EXPECT_EQ(nullptr, InputElementBase::OfferPress(box.center()));
  bird._isEating = false;
  GameLogic::Pause();
  EXPECT_EQ(nullptr, InputElementBase::OfferPress(box.center()));
  GameLogic::UnPause();
  const int points = GameLogic::levelPoints();
  const int kills = GameLogic::killEnemyCount();
  EXPECT_EQ(target, InputElementBase::OfferPress(box.end()));  // the edge counts
  // The tap pays the ordinary 268 for the kill and 50 on top. The kill is counted here, so the
  // crash that follows must not count the bird again.
  EXPECT_EQ(points + 268 + 50, GameLogic::levelPoints());
  EXPECT_EQ(kills + 1, GameLogic::killEnemyCount());
  EXPECT_EQ(PHASE::PREPEAR_FALL, bird._phase);
  EXPECT_FALSE(bird.CanCollide());
}

TEST_F(Fliers, ATappedBirdFallsOntoAWalkerAndItsBlastCountsPride) {
  auto& walker = Make<JumpEnemy>(ENEMY_TYPE::INFANTRY);
  // The walker has to be past its descent before it is frozen, so that it stands still where the
  // bird is aimed. The freeze of 20 s is longer than the 5 s allowed for the fall.
  RunUntil([&] { return !walker.IsDescent(); }, 5);
  ASSERT_TRUE(walker.Freeze(20));  // it stands still under the bird
  host.RunFrames(1);
  const Orvex::Box under = walker.GetCollider();
  // The fall drifts left as the dive does: two cells a second, for the 0.63 s a fall of one
  // cell takes.
  const float drift = 2 * 0.63f * CONST::CELL_SIZE.x;
  auto& bird = HoveringBird({under.center().x + drift, under.end().y + CONST::CELL_SIZE.y, 0});
  engine::Ref<SturdyFellow> ref(&bird);
  const int pride = Count(ACHIEVEMENT::PRIDE);
  ASSERT_NE(nullptr, InputElementBase::OfferPress(bird.GetCollider().center()));
  // Points and kills are read after the tap, which has already paid for the bird, so only the
  // crash shows up in the differences.
  const int points = GameLogic::levelPoints();
  const int kills = GameLogic::killEnemyCount();
  RunUntil([&] { return !ref || ref->_phase == PHASE::DEATH; }, 5);
  ASSERT_TRUE(ref);
  EXPECT_EQ(PHASE::DEATH, ref->_phase);
  EXPECT_LE(walker.health(), 0);  // 5.1 within one cell radius
  EXPECT_EQ(pride + 1, Count(ACHIEVEMENT::PRIDE));
  EXPECT_EQ(kills + 1, GameLogic::killEnemyCount());  // the walker; the bird counted at the tap
  EXPECT_GE(GameLogic::levelPoints(), points);
}

TEST_F(Fliers, ABirdShotDuringItsDiveCountsNosediveAndOneShotFlyingStraightDoesNot) {
  for (const bool diving : {false, true}) {
    SCOPED_TRACE(diving);
    auto& bird = Make<Intelligent>(ENEMY_TYPE::INTELLIGENT);
    if (diving) {
      // Past column 4.5 at the end of a beat: the dive.
      bird.transform().SetPosition({PathClass::XToCellCenterX(4.4f), PathClass::YToCellCenterY(1),
                                    bird.transform().position().z});
      // A full beat starts the dive on the next frame. Ten frames in, the bird is still in
      // ATTACK_START, so this phase alone is enough for the achievement.
      bird._time = bird.BeatLength();
    }
    host.RunFrames(10);
    EXPECT_EQ(diving ? PHASE::ATTACK_START : PHASE::MOVE, bird._phase);
    const int before = Count(ACHIEVEMENT::NOSEDIVE);
    // The blast's 10 is more than this kind's 3 health, so it kills in one call whether the bird
    // is diving or not, and only the phase differs between the two runs.
    Boom::MakeDamage(bird.transform().position(), CONST::CELL_RADIUS, 10, false);
    EXPECT_EQ(PHASE::DEATH, bird._phase);
    EXPECT_EQ(before + (diving ? 1 : 0), Count(ACHIEVEMENT::NOSEDIVE));
    host.RunFrames(60);
  }
}

TEST_F(Fliers, ASlowedSturdyFellowEatenByTheFrogCountsSlowQuick) {
  for (const bool slowed : {false, true}) {
    SCOPED_TRACE(slowed);
    auto& bird = Make<SturdyFellow>(ENEMY_TYPE::STURDY_FELLOW);
    if (slowed) {
      ASSERT_TRUE(bird.Slowdown(5));
    }
    ASSERT_TRUE(bird.CanEat());
    // Read before the bite, so the difference covers both StartEat and the removal of the bird;
    // the test doesn't say which of them counts.
    const int before = Count(ACHIEVEMENT::SLOW_QUICK);
    bird.StartEat();
    // An eaten bird is held still by setting its flight clip's speed to zero.
    EXPECT_FLOAT_EQ(0, bird.anim->State("mov")->speed);
    world().Destroy(bird.object());
    host.RunFrames(1);
    EXPECT_EQ(before + (slowed ? 1 : 0), Count(ACHIEVEMENT::SLOW_QUICK));
  }
}

TEST_F(Fliers, WhatEachBirdPhaseTakes) {
  struct Case {
    PHASE phase;
    bool collide, eat, poison;
  };
  // Straight flight and hover accept everything. A dive can still be struck, but it can neither be
  // eaten nor poisoned, and a dead or falling bird takes none of the three.
  const Case cases[] = {
      {PHASE::MOVE, true, true, true},
      {PHASE::SPECIAL_LOOP, true, true, true},
      {PHASE::SPECIAL_END, true, true, true},
      {PHASE::ATTACK_START, true, false, false},
      {PHASE::ATTACK_LOOP, true, false, false},
      {PHASE::DEATH, false, false, false},
      {PHASE::PREPEAR_FALL, false, false, false},
      {PHASE::FALL, false, false, false},
  };
  auto& bird = Make<SturdyFellow>(ENEMY_TYPE::STURDY_FELLOW);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    bird._phase = c.phase;
    // One bird serves all the cases, so poison from the row before must go first; otherwise
    // poisoned() would answer for the wrong phase. SetDefaultEffect does the same for the slowdown
    // at the end of the loop.
    bird.UnsetPoisonEffect();
    EXPECT_EQ(c.collide, bird.CanCollide());
    EXPECT_EQ(c.eat, bird.CanEat());
    bird.Poison(3);
    EXPECT_EQ(c.poison, bird.poisoned());
    // A slowdown takes in every phase but halves the clock only in the straight flight.
    ASSERT_TRUE(bird.Slowdown(3));
    EXPECT_FLOAT_EQ(c.phase == PHASE::MOVE ? 0.5f : 1, bird.GetCoef());
    bird.SetDefaultEffect();
  }
  // Frozen, it flies on at full speed.
  bird._phase = PHASE::MOVE;
  ASSERT_TRUE(bird.Freeze(3));
  EXPECT_FLOAT_EQ(1, bird.GetCoef());
}

TEST_F(Fliers, AtAWinEveryBirdFallsAwayWithoutAKill) {
  auto& flying = Make<Intelligent>(ENEMY_TYPE::INTELLIGENT);
  auto& hovering = HoveringBird({PathClass::XToCellCenterX(8), PathClass::YToCellCenterY(1), 0});
  engine::Ref<BirdEnemy> a(&flying), b(&hovering);
  const int kills = GameLogic::killEnemyCount();
  for (BirdEnemy* bird : {static_cast<BirdEnemy*>(&flying), static_cast<BirdEnemy*>(&hovering)}) {
    // The retreat is called directly, without a win, so nothing else can change the kill count. It
    // is checked at once and again when both birds are gone, since a kill could be added at either
    // moment.
    bird->StartRetire();
    EXPECT_EQ(PHASE::START_FALL, bird->_phase);
  }
  EXPECT_EQ(kills, GameLogic::killEnemyCount());
  RunUntil([&] { return !a && !b; }, 10);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(kills, GameLogic::killEnemyCount());
}

TEST_F(FliersOnTheBirdHintLevel, OnlyTheSturdyFellowsSightingShowsTheBirdHint) {
  // Play marks the hint as seen to keep other tests undisturbed, so it has to be cleared here. The
  // plain bird goes first because the flag stays set once the sturdy fellow is sighted.
  GameLogic::_this->wasShowFirstEnemy = false;
  auto& quick = Make<Intelligent>(ENEMY_TYPE::INTELLIGENT);
  RunUntil([&] { return quick.wasView; }, 10);
  ASSERT_TRUE(quick.wasView);
  EXPECT_LT(quick.transform().position().x, PathClass::XToCellCenterX(11));
  EXPECT_FALSE(GameLogic::_this->wasShowFirstEnemy);
  auto& sturdy = Make<SturdyFellow>(ENEMY_TYPE::STURDY_FELLOW);
  RunUntil([&] { return sturdy.wasView; }, 10);
  EXPECT_TRUE(GameLogic::_this->wasShowFirstEnemy);
}

TEST_F(Fliers, ATappedBirdCrashesOntoAStandingPlateToo) {
  engine::Object& stone = world().CreateObject("Plate");
  stone.transform().SetPosition({PathClass::XToCellCenterX(6), PathClass::YToCellBottomY(5), 0});
  PlateEnemy& plate = stone.AddComponent<PlateEnemy>();
  // The plate is built by hand and put straight into its standing phase, without being thrown. The
  // frame after it lets the component start before its hit box is read for aiming.
  plate._phase = PLATE_PHASE::STAY;
  host.RunFrames(1);
  const Orvex::Box under = plate.GetCollider();
  const float drift = 2 * 0.63f * CONST::CELL_SIZE.x;
  auto& bird = HoveringBird({under.center().x + drift, under.end().y + CONST::CELL_SIZE.y, 0});
  engine::Ref<SturdyFellow> ref(&bird);
  ASSERT_NE(nullptr, InputElementBase::OfferPress(bird.GetCollider().center()));
  RunUntil([&] { return !ref || ref->_phase == PHASE::DEATH; }, 5);
  ASSERT_TRUE(ref);
  EXPECT_EQ(PHASE::DEATH, ref->_phase);
  // The plate loses exactly one crash's damage, so the falling bird strikes it once and not on
  // every frame of contact.
  EXPECT_NEAR(CONST::PLATE_HEALTH - CONST::STURDLY_FELLOW_DAMAGE, plate.health(), 1e-4f);
  EXPECT_GT(ref->transform().position().y, PathClass::YToCellCenterY(9));  // it never fell through
}
