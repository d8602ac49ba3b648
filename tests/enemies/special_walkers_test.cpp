// The special walkers on a hand-built field: the gravediggers' plates (placement on columns 4
// and 5, blocking, the damaged look, the kill), the throw chances by column, the senior
// gravedigger's shield, the shuffler's fast mode, the kamikaze's wick (delays, the tap rule
// with its squared distance, the blast), the pyrotechnist's planting, rocket and wick, and the
// achievements each of them counts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/game_logic.h"
#include "battle/kamikaze_parameter.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "battle/shelf.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/gravedigger.h"
#include "enemies/kamikaze.h"
#include "enemies/kamikaze_wick.h"
#include "enemies/plate_enemy.h"
#include "enemies/pyrotechnist.h"
#include "enemies/pyrotechnist_rocket.h"
#include "enemies/pyrotechnist_wick.h"
#include "enemies/senior_gravedigger.h"
#include "enemies/shuffler.h"
#include "enemy_battle.h"
#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "forces/fertilizer.h"

using enemy_test::EnemyBattle;
using enemy_test::Trace;
using PHASE = JUMP_ENEMY_PHASE;

namespace {

// Starts from the shared test figures and replaces only the special walkers' names. Both
// gravediggers share one figure, and so do the plate and the rocket, so these tests tell them
// apart by component and state, not by art.
enemies_scene::Figures Figures() {
  enemies_scene::Figures f = enemy_test::TestFigures();
  f.special.gravedigger = f.special.seniorGravedigger = "walkers_carrier";
  f.special.shuffler = "walkers_shuffler";
  f.special.kamikaze = "walkers_kamikaze";
  f.special.pyrotechnist = "walkers_pyro";
  f.special.plate = f.special.rocket = "walkers_thing";
  return f;
}

// One shelf along row 4 from column 12 to 3, a free row-5 shelf under columns 4 and 5, and the
// two exits in column 2 (rows 4 and 6): every walker walks 12, 11, ... 3 and jumps to exit 0.
struct Field {
  // Sized to 13 so that the column is the index; entries 0 to 2 stay null and must not be
  // dereferenced.
  std::vector<std::shared_ptr<Node>> row4;  // row4[c] is column c (3..12)
  // low4 and low5 are columns 4 and 5 of row 5; exit0 and exit1 are column 2 in rows 4 and 6.
  std::shared_ptr<Node> low4, low5, exit0, exit1;
};

// Clears the static shelf and node registries first, so that nothing of the loaded level can be
// picked as a route or as a plate's place. Only row 4 and exit0 get links: low4, low5 and exit1
// are on the field but on no walking route.
Field BuildField() {
  Shelf::Clear();
  Node::Clear();
  const auto shelf = enemy_test::AddTestShelf;
  const auto node = enemy_test::AddTestNode;
  const auto link = enemy_test::LinkTestNodes;
  Field f;
  f.row4.resize(13);
  const auto top = shelf(3, 4, 10);
  // The shelf starts at column 3 and is 10 cells long, so it ends at column 3 + 10 - 1 = 12.
  for (int c = 12; c >= 3; --c) f.row4[c] = node(c, 4, top);
  const auto low = shelf(4, 5, 2);
  f.low5 = node(5, 5, low);
  f.low4 = node(4, 5, low);
  f.exit0 = node(2, 4, shelf(2, 4, 1));
  f.exit1 = node(2, 6, shelf(2, 6, 1));
  // Links run one way, towards lower columns: 12 to 11 and so on down to 4 to 3. The step from 3
  // to the exit is linked separately because it leaves the shelf.
  for (int c = 12; c > 3; --c) link(f.row4[c], f.row4[c - 1]);
  link(f.row4[3], f.exit0);
  // The first three start entries all point to column 12, so whichever of them a walker is given,
  // it begins at the same node.
  Node::startNodes = {f.row4[12], f.row4[12], f.row4[12], nullptr, nullptr};
  Node::endNodes = {f.exit0, f.exit1, nullptr, nullptr};
  return f;
}

// An enemy that stands where it is put.
class Target : public BaseEnemy {
 public:
  // Three health is little enough for one blast in these tests to take it below zero, which makes
  // a burned neighbour easy to tell from an untouched one.
  void Init() override { _health = _healthMax = 3; }
};

// Shared fixture: each test gets a running level with a quiet spawner, the hand-built field and
// the bags. Tests mostly set phases, nodes and timers directly and call one step of a walker,
// instead of waiting for it to walk there.
class SpecialWalkers : public EnemyBattle {
 protected:
  // The order matters: the level is loaded and playing before BuildField replaces its nodes, and
  // the bags are made on the new field. The last frame lets the new objects settle before a test
  // touches them.
  void SetUp() override {
    Load("enemies_quiet.txt", 0, [] { enemies_scene::FillPrefabs(*Prefabs::_this, Figures()); });
    QuietSpawner();
    Play();
    field = BuildField();
    MakeBags();
    host.RunFrames(1);
  }
  template <class T>
  T& Make(ENEMY_TYPE type) {
    // Runs one frame after the spawn, so the walker and what it carries are set up on return. T
    // may be a base class, as in Make<JumpEnemy>. The reference dangles once the object is
    // destroyed; tests that outlive the walker hold an engine::Ref.
    T& walker = Spawn<T>(type);
    host.RunFrames(1);
    return walker;
  }
  // The walker set at node `column` of row 4, just arrived there.
  static void Arrive(JumpEnemy& w, int column, const Field& f) {
    // Sets the nodes only; the transform stays where it was. Walkers come from the higher column,
    // so the node behind is column + 1, which limits column to 3..11: row4 has no entry 13.
    w._currentNode = f.row4[column + 1];
    w._nextNode = f.row4[column];
  }
  // The achievement's running counter. Tests compare it with a value read beforehand, because it
  // need not start at zero.
  static int Level(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }
  Target& MakeTarget(engine::Vec3 at) {
    engine::Object& o = world().CreateObject("Target");
    o.transform().SetPosition(at);
    Target& t = o.AddComponent<Target>();
    host.RunFrames(1);
    return t;
  }
  // A plate made by throwing one from a fresh gravedigger's hands; standing after a second.
  PlateEnemy& StandingPlate() {
    // Prepare has to succeed before the throw, since it gives the plate the node it will land on.
    // The gravedigger stays in the world after throwing, so a test that counts living enemies must
    // remove it.
    auto& digger = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);
    PlateEnemy* plate = digger.plate.get();
    EXPECT_TRUE(plate->Prepare());
    digger._nextNode = field.row4[6];
    digger.StartSpecialEnd();
    // The flight takes a second, 60 frames; 70 leaves some slack and still ends the loop if the
    // plate never lands.
    for (int i = 0; i < 70 && plate->_phase != PLATE_PHASE::STAY; ++i) host.RunFrames(1);
    EXPECT_EQ(PLATE_PHASE::STAY, plate->_phase);
    return *plate;
  }

  // Rebuilt for each test but shared by the cases inside one, so a node left busy by one case is
  // still busy in the next.
  Field field;
};

}  // namespace

// Checks each kind's starting numbers on a freshly spawned walker, through the common JumpEnemy
// interface.
TEST_F(SpecialWalkers, HealthHitBoxesAndWalkingTimes) {
  struct Case {
    ENEMY_TYPE type;
    float health, speed;
    float left, right, top;  // the hit box at rest, in cell radii around (x, y)
  };
  const Case cases[] = {
      {ENEMY_TYPE::GRAVEDIGGER, 7, 0.6f, 0.5f, 0.4f, 1.8f},
      {ENEMY_TYPE::SENIOR_GRAVEDIGGER, 7.5f, 0.5f, 0.6f, 0.4f, 1.6f},
      {ENEMY_TYPE::SHUFFLER, 13, 0.5f, 0.4f, 0.2f, 1.4f},
      {ENEMY_TYPE::KAMIKAZE, 4.5f, 1.4f, 0.4f, 0.5f, 1.5f},  // 0.7 at half the time per cell
      {ENEMY_TYPE::PYROTECHNIST, 10, 0.6f, 0.5f, 0.4f, 1.5f},
  };
  const float r = CONST::CELL_RADIUS;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)));
    auto& w = Make<JumpEnemy>(c.type);
    EXPECT_FLOAT_EQ(c.health, w.health());
    EXPECT_FLOAT_EQ(c.health, w.healthMax());
    const float cell = w.Length(JUMP_ENEMY_ANIM::MOVE);
    // The walking clip lasts as long as one cell takes, the inverse of the speed. The tolerance is
    // about 15% of that: at speed 0.6 a cell takes 1.667 s, give or take 0.252 s.
    EXPECT_NEAR(1 / c.speed, cell, 0.151f / c.speed);
    const engine::Vec3 p = w.transform().position();
    const Orvex::Box box = w._GetCollider();
    EXPECT_NEAR(p.x - c.left * r, box.start().x, 1e-4f);
    EXPECT_NEAR(p.x + c.right * r, box.end().x, 1e-4f);
    EXPECT_NEAR(p.y + c.top * r, box.end().y, 1e-4f);
  }
}

// Fills every allowed node in turn, then shows that a gravedigger with nowhere to put its plate
// does not start the throw.
TEST_F(SpecialWalkers, PlatesLandOnFreeNodesOfColumnsFourAndFiveAndNeverShareOne) {
  std::vector<PlateEnemy*> plates;
  std::set<const Node*> used;
  // Four free nodes there: (4,4), (5,4), (4,5), (5,5).
  for (int i = 0; i < 4; ++i) {
    PlateEnemy& plate = StandingPlate();
    ASSERT_TRUE(plate.node);
    EXPECT_TRUE(plate.node->x == 4 || plate.node->x == 5);
    EXPECT_TRUE(plate.node->isBusy);
    // insert returns false in second when the node is already in the set, which is how a shared
    // node would show.
    EXPECT_TRUE(used.insert(plate.node.get()).second) << "two plates on one node";
    // A standing plate rests on the bottom of its cell, not on the cell's centre.
    const engine::Vec3 bottom = PathClass::NodeToCellBottom(*plate.node);
    EXPECT_NEAR(bottom.x, plate.transform().position().x, 1e-3f);
    EXPECT_NEAR(bottom.y, plate.transform().position().y, 1e-3f);
    plates.push_back(&plate);
  }
  EXPECT_EQ(4, PlateEnemy::GetCount());
  // No free node left: the next gravedigger keeps its plate.
  auto& digger = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);
  // At column 6 the throw chance is 1, so a refusal here can only come from the lack of a free
  // node, not from luck.
  Arrive(digger, 6, field);
  EXPECT_FALSE(digger.StartSpecial());
  EXPECT_TRUE(digger._isItem);
  EXPECT_EQ(4, PlateEnemy::GetCount());  // the carried plate is not counted
}

// The hits add up to 4, 5 and then 8: the first brings the plate to half and cracks it, the second
// changes nothing visible, the third breaks it.
TEST_F(SpecialWalkers, AStandingPlateBlocksShotsCracksAtHalfAndBreaksForOneKill) {
  PlateEnemy& plate = StandingPlate();
  // The Ref turns false when the plate is destroyed, and the shared_ptr below keeps the node
  // readable after that; the plain reference must not be used past that point.
  engine::Ref<PlateEnemy> ref(&plate);
  const std::shared_ptr<Node> node = plate.node;
  const Orvex::Circle shot(plate._collider.center(), 0.05f);
  EXPECT_TRUE(plate.IsCollision(shot).isExist);
  const int kills = GameLogic::killEnemyCount();
  const int points = GameLogic::levelPoints();
  plate.ApplyDamage(4);
  EXPECT_FLOAT_EQ(0.25f, plate.smr->textureOffset.x);
  plate.ApplyDamage(1);
  // The offset is set, not added: a second crack would have moved it to 0.5.
  EXPECT_FLOAT_EQ(0.25f, plate.smr->textureOffset.x);  // once
  plate.ApplyDamage(3);
  EXPECT_EQ(kills + 1, GameLogic::killEnemyCount());
  EXPECT_EQ(points + CONST::PLATE_DEATH_POINTS, GameLogic::levelPoints());
  // The kill and the points are counted inside ApplyDamage; the object itself is gone, and its
  // node free, after the next frame.
  host.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(node->isBusy);
}

// Follows one plate from the hands through the flight to the ground. It can be hit in the last
// state only.
TEST_F(SpecialWalkers, APlateIsHitOnlyOnceItStands) {
  auto& digger = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);
  PlateEnemy& plate = *digger.plate;
  EXPECT_FALSE(plate.CanCollide());
  ASSERT_TRUE(plate.Prepare());
  digger._nextNode = field.row4[6];
  digger.StartSpecialEnd();
  // Half of the one-second flight; with the 31 frames further down that makes 61, one more than
  // the landing needs.
  host.RunFrames(30);
  EXPECT_EQ(PLATE_PHASE::THROW, plate._phase);
  EXPECT_FALSE(plate.CanCollide());
  plate.Slowdown(5);  // a flying plate is not slowed: it lands a second after the throw
  host.RunFrames(31);
  EXPECT_EQ(PLATE_PHASE::STAY, plate._phase);
  EXPECT_TRUE(plate.CanCollide());
  // The pumpkin meets it one column and one row away, not two.
  EXPECT_TRUE(plate.PumpkinCollide(Node(plate.node->x + 1, plate.node->y + 1, nullptr)));
  EXPECT_FALSE(plate.PumpkinCollide(Node(plate.node->x + 2, plate.node->y, nullptr)));
}

// Counts how often StartSpecial agrees at each column. With a free node at hand the chances chain:
// 0.45 of the gravediggers throw at column 8, 0.55 * 0.75 = 0.41 at column 7, and the remaining
// 0.14 at column 6, so none carries its plate past it.
TEST_F(SpecialWalkers, GravediggersThrowByColumnWithTheirChances) {
  struct Case {
    int column;
    float chance;
  };
  const Case cases[] = {{9, 0}, {8, 0.45f}, {7, 0.75f}, {6, 1}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    auto& digger = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);
    constexpr int kTries = 600;
    int thrown = 0;
    for (int i = 0; i < kTries; ++i) {
      // The same walker is used for every try, so its plate is declared carried again and it is
      // put back at the column. StartSpecialEnd is never called, which is why the plate stays in
      // its hands.
      digger._isItem = true;
      Arrive(digger, c.column, field);
      if (digger.StartSpecial()) {
        ++thrown;
        EXPECT_EQ(PHASE::SPECIAL_START, digger._phase);
        digger.plate->node->isBusy = false;  // free the node for the next try
        digger.plate->node.reset();
      }
    }
    // For a chance of 0.45 over 600 tries the standard deviation is about 0.02, so 0.07 is more
    // than three of them: wide enough for chance, narrow enough to tell the columns apart.
    EXPECT_NEAR(c.chance, static_cast<float>(thrown) / kTries, 0.07f);
    world().Destroy(digger.object());
    host.RunFrames(1);
  }
}

// Lets the walker go its own way instead of setting its phase: carrying clips before the throw,
// plain ones after it, and the plate landing on its own.
TEST_F(SpecialWalkers, AGravediggerWalksWithItsCarryingClipsAndThrowsOnItsWay) {
  auto& digger = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);
  EXPECT_EQ(static_cast<int>(JUMP_ENEMY_ANIM::MOVE_2), digger._currentAnim);
  // Held apart from the walker, so the plate can still be followed after it has left the hands.
  engine::Ref<PlateEnemy> plate = digger.plate;
  Trace(host, digger, 30, PHASE::SPECIAL_END);
  ASSERT_EQ(PHASE::SPECIAL_END, digger._phase);  // column 6 at the latest
  EXPECT_FALSE(digger._isItem);
  EXPECT_TRUE(digger.smr->IsPartHidden("plate"));
  Trace(host, digger, 5, PHASE::MOVE_IN_CELL);
  EXPECT_EQ(static_cast<int>(JUMP_ENEMY_ANIM::MOVE), digger._currentAnim);
  host.RunFrames(60);
  ASSERT_TRUE(plate);
  EXPECT_EQ(PLATE_PHASE::STAY, plate->_phase);
}

// A shot gives two kills and both rewards, the walker's and the plate's. Burning gives one kill
// and the walker's points alone.
TEST_F(SpecialWalkers, AGravediggerKilledWhileCarryingGivesThePlatesKillUnlessItBurns) {
  for (const bool burn : {false, true}) {
    SCOPED_TRACE(burn ? "burned" : "shot");
    auto& digger = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);
    const int kills = GameLogic::killEnemyCount();
    const int points = GameLogic::levelPoints();
    digger.ApplyDamage(100, burn);
    const int plate = burn ? 0 : CONST::PLATE_DEATH_POINTS;
    EXPECT_EQ(kills + (burn ? 1 : 2), GameLogic::killEnemyCount());
    EXPECT_EQ(points + CONST::GRAVEDIGGER_DEATH_POINTS + plate, GameLogic::levelPoints());
    // Destroying the walker also takes the carried plate away; the count is checked again
    // afterwards because that removal must not add a kill.
    world().Destroy(digger.object());
    host.RunFrames(1);
    EXPECT_EQ(kills + (burn ? 1 : 2), GameLogic::killEnemyCount());  // the plate goes quietly
  }
}

// The carried plate takes damage in place of the walker: after hits of 3, 2 and 3 it is broken
// while the walker still has its full 7.5. Only the next hit reaches the walker, 7.5 - 1 = 6.5.
TEST_F(SpecialWalkers, TheSeniorGravediggersPlateTakesItsHitsAndBreaksForOneKill) {
  auto& senior = Make<SeniorGravedigger>(ENEMY_TYPE::SENIOR_GRAVEDIGGER);
  // Puts the walker into its walking phase; the plate gives no cover while it throws or attacks.
  senior.StartMoveInCell(field.row4[10]);
  const int kills = GameLogic::killEnemyCount();
  const int points = GameLogic::levelPoints();
  senior.ApplyDamage(3);
  EXPECT_FLOAT_EQ(7.5f, senior.health());
  senior.ApplyDamage(2);  // the plate is below half now: its look on the walker cracks
  EXPECT_FALSE(senior.smr->IsPartHidden("plate"));
  senior.ApplyDamage(3);  // broken
  EXPECT_FALSE(senior._isItem);
  EXPECT_FALSE(senior.plate);
  EXPECT_FLOAT_EQ(7.5f, senior.health());
  EXPECT_EQ(kills + 1, GameLogic::killEnemyCount());
  EXPECT_EQ(points + CONST::PLATE_DEATH_POINTS, GameLogic::levelPoints());
  EXPECT_EQ(static_cast<int>(JUMP_ENEMY_ANIM::MOVE), senior._currentAnim);  // plain clips now
  senior.ApplyDamage(1);
  EXPECT_FLOAT_EQ(6.5f, senior.health());
}

// The phase is set by hand, and each case gets a fresh walker because a hit changes the plate or
// the health. The 1001 hit goes past the plate in full: 7.5 - 1001 = -993.5.
TEST_F(SpecialWalkers, TheSeniorsShieldLetsThroughBigHitsAndHitsWhileThrowing) {
  struct Case {
    float value;
    PHASE phase;
    float health;
  };
  const Case cases[] = {{1, PHASE::MOVE_IN_CELL, 7.5f},
                        {1001, PHASE::MOVE_IN_CELL, -993.5f},
                        {1, PHASE::SPECIAL_START, 6.5f},
                        {1, PHASE::ATTACK_START, 6.5f}};
  for (const Case& c : cases) {
    auto& senior = Make<SeniorGravedigger>(ENEMY_TYPE::SENIOR_GRAVEDIGGER);
    senior._phase = c.phase;
    senior.ApplyDamage(c.value);
    EXPECT_FLOAT_EQ(c.health, senior.health()) << c.value << " " << EnumName(c.phase);
    world().Destroy(senior.object());
    host.RunFrames(1);
  }
}

// Covers the switch to fast mode, the choice of node while in it and how slowing acts on it.
TEST_F(SpecialWalkers, TheShufflerRushesAlongItsShelfOnceBelowHalfHealth) {
  auto& shuffler = Make<Shuffler>(ENEMY_TYPE::SHUFFLER);
  // At speed 0.5 a cell takes 2 s; the fast clip takes 0.4 of that, 0.8 s, give or take about 15%.
  EXPECT_NEAR(0.4f * 2, shuffler.Length(JUMP_ENEMY_ANIM::MOVE_2), 0.4f * 0.31f);
  // 13 - 6.5 leaves exactly half, and the limit is strict: it takes the further 0.1, down to 6.4,
  // to start the rush.
  shuffler.ApplyDamage(6.5f);  // 6.5 left: not below half
  Arrive(shuffler, 9, field);
  EXPECT_FALSE(shuffler.StartSpecial());
  shuffler.ApplyDamage(0.1f);
  EXPECT_TRUE(shuffler.StartSpecial());
  EXPECT_TRUE(shuffler._spc);
  EXPECT_FALSE(shuffler.StartSpecial());  // once
  // In fast mode the node on its own shelf wins over the walker's choice of another shelf.
  shuffler._currentNode = field.row4[6];
  // Puts low5 first among the next nodes of column 6 for this walker's target, so that both the
  // list and the call below offer another shelf. The walker must still go on to column 5 of row 4.
  field.row4[6]->shelfNodes[shuffler._target].insert(
      field.row4[6]->shelfNodes[shuffler._target].begin(), field.low5);
  shuffler.StartMoveToCell(field.low5);
  EXPECT_EQ(field.row4[5], shuffler._nextNode);
  EXPECT_EQ(PHASE::MOVE_TO_CELL, shuffler._phase);
  EXPECT_EQ(static_cast<int>(JUMP_ENEMY_ANIM::MOVE_2), shuffler._currentAnim);
  // Slowed, the fast walk runs at half its speed.
  const float fast = shuffler.anim->State("mov2")->speed;
  shuffler.Slowdown(3);
  EXPECT_FLOAT_EQ(fast * 0.5f, shuffler.anim->State("mov2")->speed);
}

// Sets _spc directly, so fast mode is the only difference between the two cases; 20 damage is more
// than the full 13 health in either.
TEST_F(SpecialWalkers, KillingAFastShufflerCountsFastShufflerAndASlowOneDoesNot) {
  for (const bool fast : {false, true}) {
    auto& shuffler = Make<Shuffler>(ENEMY_TYPE::SHUFFLER);
    shuffler._spc = fast;
    const int before = Level(ACHIEVEMENT::FAST_SHUFFLER);
    shuffler.ApplyDamage(20);
    EXPECT_EQ(before + (fast ? 1 : 0), Level(ACHIEVEMENT::FAST_SHUFFLER)) << fast;
  }
}

// Each achievement must grow by exactly one, so neither victim may count for the other's. Both are
// read after the walkers are destroyed, hence whether StartEat or the removal does the counting is
// left open.
TEST_F(SpecialWalkers, TheShufflerAndAFrozenGravediggerEatenByTheFrogCountTheirAchievements) {
  auto& shuffler = Make<Shuffler>(ENEMY_TYPE::SHUFFLER);
  auto& digger = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);
  digger.StartMoveInCell(field.row4[10]);
  // The gravedigger must be frozen before it is eaten: ICE_GRAVE is about a frozen one, and the
  // assert stops the test if the freeze was refused.
  ASSERT_TRUE(digger.Freeze(5));
  const int thriller = Level(ACHIEVEMENT::THRILLER);
  const int ice = Level(ACHIEVEMENT::ICE_GRAVE);
  shuffler.StartEat();
  digger.StartEat();
  world().Destroy(shuffler.object());
  world().Destroy(digger.object());
  host.RunFrames(1);
  EXPECT_EQ(thriller + 1, Level(ACHIEVEMENT::THRILLER));
  EXPECT_EQ(ice + 1, Level(ACHIEVEMENT::ICE_GRAVE));
}

// Wick times of 0 and 0 mean that the level sets none, and the delay falls between 5 and 20. Equal
// times give a fixed delay, other pairs a range.
TEST_F(SpecialWalkers, TheKamikazeWickDelayFollowsTheLevelsWickTimes) {
  struct Case {
    float low, high;  // the level's wick times
    float min, max;   // the delays seen
  };
  const Case cases[] = {{0, 0, 5, 20}, {8, 8, 8, 8}, {3, 4, 3, 4}};
  for (const Case& c : cases) {
    // Set before the kamikaze is spawned, so that both its first delay and those drawn by Arm come
    // from this level's times.
    GameLogic::_this->curentLevel.kamikazeParameter = KamikazeParameter(0, c.low, c.high);
    auto& kamikaze = Make<Kamikaze>(ENEMY_TYPE::KAMIKAZE);
    KamikazeWick& wick = *kamikaze.wick;
    // Arm draws a new delay each time; one draw could fall inside the range by luck, fifty make a
    // wrong range likely to show.
    for (int i = 0; i < 50; ++i) {
      wick.Arm();
      EXPECT_GE(wick._time, c.min);
      EXPECT_LE(wick._time, c.max);
    }
    world().Destroy(kamikaze.object());
    host.RunFrames(1);
  }
}

// The timer counts down and the wick is lit below zero. At 1 it is still waiting and at -0.5 not
// yet fully alight; -0.76, -1.5 and -2.2 can all be tapped.
TEST_F(SpecialWalkers, TheWickCanBeTappedFromFullLightToTheEndOfItsFadeOut) {
  struct Case {
    float time;  // the wick's timer
    bool taken;
  };
  const Case cases[] = {{1, false}, {-0.5f, false}, {-0.76f, true}, {-1.5f, true}, {-2.2f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // A fresh kamikaze for each case, since a tap that is taken blows it up.
    auto& kamikaze = Make<Kamikaze>(ENEMY_TYPE::KAMIKAZE);
    kamikaze.StartMoveInCell(field.row4[10]);
    host.RunFrames(1);
    KamikazeWick& wick = *kamikaze.wick;
    wick._time = c.time;
    EXPECT_EQ(c.taken, wick.CanProcess());
    // Tapping the exact centre rules distance out, so only the timer decides whether Press returns
    // something or null.
    const engine::Vec2 at = wick.transform().position().xy();
    EXPECT_EQ(c.taken, wick.Press(at) != nullptr);
    host.RunFrames(1);
  }
}

// The wick accepts a tap while the squared distance is within radius * cell radius, so the reach
// is the square root of that product: a product of 0.25 would give a reach of 0.5. The two taps
// lie 1% inside and 1% outside it.
TEST_F(SpecialWalkers, TheWickTapComparesTheSquaredDistanceWithThePlainRadius) {
  auto& kamikaze = Make<Kamikaze>(ENEMY_TYPE::KAMIKAZE);
  kamikaze.StartMoveInCell(field.row4[10]);
  host.RunFrames(1);
  KamikazeWick& wick = *kamikaze.wick;
  const float reach = std::sqrt(CONST::KAMIKAZE_WICK_RADIUS * CONST::CELL_RADIUS);
  const engine::Vec2 at = wick.transform().position().xy();
  EXPECT_TRUE(wick.HitTest(at + engine::Vec2(reach * 0.99f, 0)));
  EXPECT_FALSE(wick.HitTest(at + engine::Vec2(reach * 1.01f, 0)));
  GameLogic::Pause();
  // The same centre would be accepted in play, so only the pause can refuse it.
  EXPECT_FALSE(wick.HitTest(at));
  GameLogic::UnPause();
}

// Runs at full health and at 3, the health of the target whose life the blast takes below zero,
// because the kamikaze's own kill must be counted once whichever way it ends.
TEST_F(SpecialWalkers, ATapOnTheWickBlowsTheKamikazeUpAndCountsItsKillOnce) {
  struct Case {
    float health;  // the kamikaze's health at the tap
  };
  for (const Case c : {Case{4.5f}, Case{3.0f}}) {
    SCOPED_TRACE(c.health);
    auto& kamikaze = Make<Kamikaze>(ENEMY_TYPE::KAMIKAZE);
    kamikaze.StartMoveInCell(field.row4[10]);
    host.RunFrames(1);
    kamikaze._health = c.health;
    engine::Ref<Kamikaze> ref(&kamikaze);
    Target& near = MakeTarget(kamikaze.transform().position() + engine::Vec3(0.3f, 0, 0));
    engine::Ref<Target> nearRef(&near);
    KamikazeWick& wick = *kamikaze.wick;
    // Places the timer inside the span where a tap is taken, without waiting out the delay.
    wick._time = -1;
    const int kills = GameLogic::killEnemyCount();
    const int points = GameLogic::levelPoints();
    ASSERT_NE(nullptr, wick.Press(wick.transform().position().xy()));
    // The tap, the kamikaze's kill (once, whether the blast took its last health or not) and
    // the neighbour burned by the blast.
    EXPECT_EQ(kills + 1 + 1, GameLogic::killEnemyCount());
    // At least, not equal: the burned neighbour may add points of its own.
    EXPECT_GE(GameLogic::levelPoints(),
              points + CONST::INTERACTIVE_POINTS + CONST::KAMIKAZE_DEATH_POINTS);
    host.RunFrames(2);
    EXPECT_FALSE(ref);
    ASSERT_TRUE(nearRef);
    EXPECT_LT(nearRef->health(), 0);
  }
}

// Equal wick times of 1 fix the delay at one second, so the 70 frames after the pause are sure to
// reach the lighting.
TEST_F(SpecialWalkers, TheWickBurnsOnlyWhileTheKamikazeWalksAndGoesOutOnTheJumpToTheBags) {
  GameLogic::_this->curentLevel.kamikazeParameter = KamikazeParameter(0, 1, 1);
  auto& kamikaze = Make<Kamikaze>(ENEMY_TYPE::KAMIKAZE);
  KamikazeWick& wick = *kamikaze.wick;
  // Paused, the timer stands still.
  GameLogic::Pause();
  const float paused = wick._time;
  host.RunFrames(10);
  EXPECT_FLOAT_EQ(paused, wick._time);
  GameLogic::UnPause();
  // Lit after its delay: the spark shows, and the lighting asks for the kamikaze hint.
  host.RunFrames(70);
  EXPECT_TRUE(wick.Lit());
  EXPECT_TRUE(wick.mr->enabled());
  // The jump onto the exit in column 2 puts it out: unlit now, it never lights again.
  wick._time = 3;
  // Arrive leaves column 4 as the current node; the next line moves it to 3, so that the step
  // NextPhase takes is the one from the last shelf node to the exit.
  Arrive(kamikaze, 3, field);
  kamikaze._currentNode = field.row4[3];
  kamikaze._phase = PHASE::MOVE_IN_CELL;
  kamikaze.NextPhase(false);
  ASSERT_EQ(PHASE::JUMP_START, kamikaze._phase);
  // With a time scale of 0 the timer stays at 3 and can no longer reach the lighting below zero.
  EXPECT_FLOAT_EQ(0, wick._timeScalse);
}

// Walks the whole route to the bags. A time scale of 0 keeps the wick from going off on the way,
// so the explosion can only be the one at the bag.
TEST_F(SpecialWalkers, TheKamikazeBlowsUpAtTheBagAndHitsItOnce) {
  auto& kamikaze = Make<Kamikaze>(ENEMY_TYPE::KAMIKAZE);
  engine::Ref<Kamikaze> ref(&kamikaze);
  kamikaze.wick->_timeScalse = 0;
  const int kills = GameLogic::killEnemyCount();
  // The sum of both bags, since either may be the one hit; a drop of exactly 1 also shows that it
  // was hit once.
  const int health = Fertilizer::At(0)->_health + Fertilizer::At(1)->_health;
  // Forty seconds at most. Nine steps at about 0.71 s each take some 6.4 s, so the limit only ends
  // a run in which the kamikaze never blows up.
  for (int i = 0; i < 60 * 40 && ref; ++i) host.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(health - 1, Fertilizer::At(0)->_health + Fertilizer::At(1)->_health);
  EXPECT_EQ(kills, GameLogic::killEnemyCount());  // blowing up at the bag is no kill
}

// The chances fit 1 / (column - 3): 1/5 at column 8, 1/3 at 6, 1/2 at 5 and 1 at 4. With 1/4 at
// column 7 as well, each of the five columns would be used equally often, and no rocket is carried
// past column 4.
TEST_F(SpecialWalkers, ThePyrotechnistPlantsByColumnOnAFreeNodeBehindIt) {
  struct Case {
    int column;
    float chance;
  };
  const Case cases[] = {{9, 0}, {8, 0.2f}, {6, 1.0f / 3}, {5, 0.5f}, {4, 1}, {3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    auto& pyro = Make<Pyrotechnist>(ENEMY_TYPE::PYROTECHNIST);
    constexpr int kTries = 600;
    int planted = 0;
    for (int i = 0; i < kTries; ++i) {
      pyro._isItem = true;
      Arrive(pyro, c.column, field);
      if (pyro.StartSpecial()) {
        ++planted;
        // Behind means one column higher, the node the walker has just left.
        EXPECT_EQ(field.row4[c.column + 1], pyro.rocket->node);
        // The planting is not finished, so the rocket is still carried; its node is released by
        // hand or the next try would find it busy.
        pyro.rocket->node->isBusy = false;
        pyro.rocket->node.reset();
      }
    }
    EXPECT_NEAR(c.chance, static_cast<float>(planted) / kTries, 0.07f);
    world().Destroy(pyro.object());
    host.RunFrames(1);
  }
}

// Column 4 has a planting chance of 1, so each refusal comes from the one condition just set. The
// last call, with both conditions lifted, shows that nothing else was in the way.
TEST_F(SpecialWalkers, ThePyrotechnistKeepsItsRocketWithTheNodeBehindBusyOrItsWickBurning) {
  auto& pyro = Make<Pyrotechnist>(ENEMY_TYPE::PYROTECHNIST);
  Arrive(pyro, 4, field);
  field.row4[5]->isBusy = true;
  EXPECT_FALSE(pyro.StartSpecial());
  field.row4[5]->isBusy = false;
  pyro._wickTime = -1;
  EXPECT_FALSE(pyro.StartSpecial());
  pyro._wickTime = 5;
  EXPECT_TRUE(pyro.StartSpecial());
}

// Follows a planted rocket through its whole life: six seconds standing, a launch that frees its
// node, about two seconds of flight and one hit on a bag.
TEST_F(SpecialWalkers, APlantedRocketStandsThenFliesOntoABagAndHitsIt) {
  auto& pyro = Make<Pyrotechnist>(ENEMY_TYPE::PYROTECHNIST);
  // Taken while the rocket is still carried, since it outlives the pyrotechnist here and is itself
  // gone at the end.
  engine::Ref<PyrotechnistRocket> rocket = pyro.rocket;
  Arrive(pyro, 4, field);
  ASSERT_TRUE(pyro.StartSpecial());
  pyro.StartSpecialEnd();
  ASSERT_EQ(ROCKET_PHASE::STAY, rocket->_phase);
  EXPECT_TRUE(rocket->CanCollide());
  EXPECT_FALSE(pyro._isItem);
  world().Destroy(pyro.object());  // only the rocket goes on to the bags
  const int health = Fertilizer::At(0)->_health + Fertilizer::At(1)->_health;
  host.RunFrames(6 * 60 + 2);
  ASSERT_TRUE(rocket);
  EXPECT_EQ(ROCKET_PHASE::FLY, rocket->_phase);
  EXPECT_FALSE(field.row4[5]->isBusy);
  // Targets 0 and 1 are the bags; 2 stands for no bag at all.
  EXPECT_NE(2, rocket->_target);
  host.RunFrames(2 * 60 + 2);
  EXPECT_FALSE(rocket);
  EXPECT_EQ(health - 1, Fertilizer::At(0)->_health + Fertilizer::At(1)->_health);
}

// WICK counts the enemies killed by the blast and not the rocket itself, hence one for WICK but
// two kills. A pyrotechnist caught in the blast would outlive it: 10 - 5.1 leaves 4.9.
TEST_F(SpecialWalkers, ARocketShotDownBurnsItsNeighboursAndCountsWickForEachKill) {
  auto& pyro = Make<Pyrotechnist>(ENEMY_TYPE::PYROTECHNIST);
  engine::Ref<PyrotechnistRocket> rocket = pyro.rocket;
  Arrive(pyro, 4, field);
  ASSERT_TRUE(pyro.StartSpecial());
  pyro.StartSpecialEnd();
  host.RunFrames(1);
  MakeTarget(rocket->transform().position() + engine::Vec3(0.2f, 0, 0));
  const int wick = Level(ACHIEVEMENT::WICK);
  const int kills = GameLogic::killEnemyCount();
  rocket->ApplyDamage(3);
  EXPECT_EQ(wick + 1, Level(ACHIEVEMENT::WICK));
  EXPECT_EQ(kills + 2, GameLogic::killEnemyCount());  // the rocket and its neighbour
  host.RunFrames(1);
  EXPECT_FALSE(rocket);
}

TEST_F(SpecialWalkers, ARocketLaunchedWithBothBagsGoneFliesAwayHarmlessly) {
  auto& pyro = Make<Pyrotechnist>(ENEMY_TYPE::PYROTECHNIST);
  PyrotechnistRocket& rocket = *pyro.rocket;
  Arrive(pyro, 4, field);
  ASSERT_TRUE(pyro.StartSpecial());
  pyro.StartSpecialEnd();
  // Both the health and _restoreTo are zeroed, so that neither bag is left as a target.
  for (int b = 0; b < 2; ++b) Fertilizer::At(b)->_health = Fertilizer::At(b)->_restoreTo = 0;
  // Launches at once instead of waiting out the six seconds of standing; the target and the end
  // point are already chosen when Fly returns.
  rocket.Fly();
  EXPECT_EQ(2, rocket._target);
  EXPECT_GT(rocket._endFlyPosition.y, PathClass::YToCellCenterY(0));
}

// The kills come in two steps: the press counts the walker and its rocket at once, and the
// explosion at the end of the special death counts the neighbour, which is also what FIREWORK
// counts.
TEST_F(SpecialWalkers, ThePyrotechnistsWickPressSendsItUpForBothKillsAndFireworkCounts) {
  auto& pyro = Make<Pyrotechnist>(ENEMY_TYPE::PYROTECHNIST);
  pyro.StartMoveInCell(field.row4[10]);
  host.RunFrames(1);
  engine::Ref<Pyrotechnist> ref(&pyro);
  auto* wick = pyro.object().GetComponentInChildren<PyrotechnistWick>();
  ASSERT_NE(nullptr, wick);
  EXPECT_FALSE(wick->CanProcess());  // out
  pyro._wickTime = -0.5f;
  ASSERT_TRUE(wick->CanProcess());
  MakeTarget(pyro.transform().position() + engine::Vec3(0.2f, 0.3f, 0));
  const int kills = GameLogic::killEnemyCount();
  const int points = GameLogic::levelPoints();
  const int firework = Level(ACHIEVEMENT::FIREWORK);
  ASSERT_NE(nullptr, wick->Press(wick->transform().position().xy()));
  EXPECT_EQ(PHASE::DEATH_SPECIAL, pyro._phase);
  EXPECT_EQ(kills + 2, GameLogic::killEnemyCount());
  EXPECT_EQ(points + CONST::INTERACTIVE_POINTS + CONST::PYROTECHNIST_DEATH_POINTS +
                CONST::ROCKET_DEATH_POINTS,
            GameLogic::levelPoints());
  // The walker still exists during its special death, so its wick can be pressed again; that must
  // give no second reward.
  EXPECT_EQ(nullptr, wick->Press(wick->transform().position().xy()));  // once
  host.RunFrames(70);
  EXPECT_FALSE(ref);
  EXPECT_EQ(firework + 1, Level(ACHIEVEMENT::FIREWORK));
  EXPECT_EQ(kills + 3, GameLogic::killEnemyCount());
}

// Plates are in BaseEnemy::all but are not JumpEnemy walkers, and LivingCount leaves them out.
// With the two gravediggers gone, the list holds 2 while the living count is 0.
TEST_F(SpecialWalkers, StandingPlatesDoNotKeepTheWavesAlive) {
  StandingPlate();
  StandingPlate();
  // Walks over a copy of the list, so that removing a walker cannot disturb the loop; the check
  // skips any that are already gone.
  for (const auto& walker : std::vector<engine::Ref<JumpEnemy>>(JumpEnemy::all))
    if (walker) world().Destroy(walker->object());
  host.RunFrames(1);
  EXPECT_EQ(2, PlateEnemy::GetCount());
  EXPECT_EQ(2u, BaseEnemy::all.size());
  EXPECT_EQ(0, Enemies::LivingCount());
}

// The game's own figures give the special walkers every clip they play, their kinds' extra
// clips included; only the kamikaze lacks an attack loop (it blows up and hits the bag once).
TEST(SpecialWalkerTemplates, TheGameFiguresGiveTheSpecialWalkersTheirClips) {
  using ANIM = JUMP_ENEMY_ANIM;
  // A bare host is enough: only the templates' clips are looked at, so no level or field is
  // loaded.
  engine::TestHost host;
  struct Case {
    ENEMY_TYPE type;
    bool attackLoop;
    std::vector<ANIM> extra;
  };
  // Both gravediggers need a second set of clips for moving, jumping, attacking and dying with the
  // plate in their hands, plus the throw itself.
  const std::vector<ANIM> carrying = {ANIM::MOVE_2,     ANIM::JUMP_START_2,   ANIM::JUMP_2,
                                      ANIM::JUMP_END_2, ANIM::ATTACK_START_2, ANIM::ATTACK_LOOP_2,
                                      ANIM::DEATH_2,    ANIM::DEATH_LOOP_2,   ANIM::SPECIAL_START,
                                      ANIM::SPECIAL_END};
  const Case cases[] = {
      {ENEMY_TYPE::GRAVEDIGGER, true, carrying},
      {ENEMY_TYPE::SENIOR_GRAVEDIGGER, true, carrying},
      {ENEMY_TYPE::SHUFFLER, true, {ANIM::MOVE_2, ANIM::SPECIAL_START}},
      {ENEMY_TYPE::KAMIKAZE, false, {}},
      {ENEMY_TYPE::PYROTECHNIST, true, {ANIM::SPECIAL_START, ANIM::SPECIAL_END, ANIM::DEATH_2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)));
    const engine::Template t = enemies_scene::EnemyTemplate(c.type);
    ASSERT_TRUE(t);
    JumpEnemy* w = host.world().Instantiate(t).GetComponent<JumpEnemy>();
    ASSERT_NE(nullptr, w);
    std::vector<ANIM> clips = {ANIM::MOVE,        ANIM::JUMP_START, ANIM::JUMP,
                               ANIM::JUMP_END,    ANIM::LAND_LOOP,  ANIM::LAND_END,
                               ANIM::DEATH_START, ANIM::DEATH_LOOP, ANIM::ATTACK_START};
    clips.insert(clips.end(), c.extra.begin(), c.extra.end());
    for (ANIM clip : clips) EXPECT_GT(w->Length(clip), 0) << static_cast<int>(clip);
    // A missing clip has no length, so the comparison demands the loop from the others and its
    // absence from the kamikaze.
    EXPECT_EQ(c.attackLoop, w->Length(ANIM::ATTACK_LOOP) > 0);
  }
}

namespace {

// A won level's achievements, from a first run's progress and back to it.
class SpecialWalkersWin : public SpecialWalkers {
 protected:
  // The progress is reset before the level loads, so CEMETERY has room to grow, and again after
  // the teardown, so a win here does not leak into other tests.
  void SetUp() override {
    ResetAllProgress();
    SpecialWalkers::SetUp();
  }
  void TearDown() override {
    SpecialWalkers::TearDown();
    ResetAllProgress();
  }
};

}  // namespace

TEST_F(SpecialWalkersWin, AWinWithFourGravestonesStandingCountsCemetery) {
  for (int i = 0; i < 4; ++i) StandingPlate();
  ASSERT_EQ(4, PlateEnemy::GetCount());
  // Read after the plates stand and just before the win, so any growth comes from GameOver itself.
  const float before = Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::CEMETERY);
  GameLogic::GameOver(true);
  EXPECT_GT(Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::CEMETERY), before);
}

// Three standing plates and one in the hands make four in the world, yet the progress must not
// move: only standing ones count.
TEST_F(SpecialWalkersWin, ThreeGravestonesAreNotACemetery) {
  for (int i = 0; i < 3; ++i) StandingPlate();
  auto& carrying = Make<Gravedigger>(ENEMY_TYPE::GRAVEDIGGER);  // a carried plate is not counted
  // Makes sure the fourth plate is still carried at the win; a thrown one would change what is
  // being tested.
  ASSERT_TRUE(carrying._isItem);
  const float before = Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::CEMETERY);
  GameLogic::GameOver(true);
  EXPECT_FLOAT_EQ(before, Kelto_Progress::GetAchievementProgress(ACHIEVEMENT::CEMETERY));
}

// The rocket's blast: 5.1 burning damage to every enemy whose box lies within 1.3 cell radii.
TEST_F(SpecialWalkers, TheRocketsBlastReachesOneAndAThirdCellRadii) {
  // The box starts 0.5 radii nearer than the centre, so an offset of 1.7 leaves a gap of 1.2,
  // inside the 1.3 reach, and 1.9 leaves 1.4, outside it.
  struct Case {
    float offset;  // the neighbour's distance in cell radii (its box starts half a radius nearer)
    bool hit;
  };
  const float r = CONST::CELL_RADIUS;
  for (const Case c : {Case{1.7f, true}, Case{1.9f, false}}) {
    SCOPED_TRACE(c.offset);
    auto& pyro = Make<Pyrotechnist>(ENEMY_TYPE::PYROTECHNIST);
    PyrotechnistRocket& rocket = *pyro.rocket;
    Arrive(pyro, 4, field);
    ASSERT_TRUE(pyro.StartSpecial());
    pyro.StartSpecialEnd();
    world().Destroy(pyro.object());
    host.RunFrames(1);
    Target& near = MakeTarget(rocket.transform().position() + engine::Vec3(c.offset * r, 0, 0));
    // Damage equal to the rocket's full health breaks it in one hit and sets off the blast.
    rocket.ApplyDamage(CONST::PYROTECHNIST_ROCKET_HEALTH);
    // Checked before another frame runs, while the neighbour surely still exists: 3 - 5.1 = -2.1
    // when hit, an untouched 3 otherwise.
    EXPECT_FLOAT_EQ(c.hit ? 3 - CONST::PYROTECHNIST_ROCKET_DAMAGE : 3, near.health());
    // Clears the neighbour away, so the second case starts with its own target alone.
    world().Destroy(near.object());
    host.RunFrames(1);
  }
}
