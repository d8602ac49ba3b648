// The carrot escort on a hand-built field: the carrot's numbers, the hits it ignores, its save
// and its death with their effect on the level result, its refusal to retreat; the carrot bomb's
// blast at the boss's end and where it is shot; the carrot box's choice of target, its
// turnaround, its delivery and the level start that empties its lists; the carrot bomber's
// drop, its flight under the effects, the shots that pass through it and PILOT_SLOW.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/figure_renderer.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/path_class.h"
#include "battle/prefabs.h"
#include "battle/shelf.h"
#include "economy/kelto_progress.h"
#include "economy/progress_reset.h"
#include "enemies/carrot.h"
#include "enemies/carrot_bomb_new.h"
#include "enemies/carrot_bomber.h"
#include "enemies/carrot_box.h"
#include "enemies/dracula.h"
#include "enemy_battle.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/device/random.h"
#include "forces/boom.h"
#include "screens/base_menu.h"
#include "screens/hint_popup.h"

using enemy_test::EnemyBattle;
using PHASE = JUMP_ENEMY_PHASE;

namespace {

// The carrot, the carrot bomb and the porter share one walker figure; the entries not set here
// keep what TestFigures gave them.
enemies_scene::Figures Figures() {
  enemies_scene::Figures f = enemy_test::TestFigures();
  f.carrots.carrot = f.carrots.carrotBomb = f.carrots.carrotPorter = "carrots_walker";
  f.carrots.carrotBox = "carrots_box";
  f.carrots.carrotBomber = "carrots_plane";
  f.carrots.dracula = "carrots_dracula";
  return f;
}

// Row 4: a long shelf over columns 3 to 10 and a short one over 11 and 12, the exits in column
// 2. Forward walkers go 12, 11, (jump) 10 ... 3, (jump) exit 0; reverse walkers enter at
// column 3 and go 3 ... 10, (jump) 11, the reverse goal.
struct Field {
  // Sized 13 so that the index equals the column; slots 0 to 2 stay null and must not be
  // dereferenced.
  std::vector<std::shared_ptr<Node>> row4;  // row4[c] is column c (3..12)
  std::shared_ptr<Node> exit0, exit1;
};

// Rebuilds the static shelf, node, start and end lists from nothing and hands back the nodes, so
// tests can put a walker at a chosen column. The forward links run from column 12 down to exit 0;
// the reverse links run from column 3 up to column 11. No link leads to exit 1, which stands only
// in the list of ends.
Field BuildField() {
  // Both lists are static, so whatever shelves and nodes they held before would otherwise mix with
  // this field.
  Shelf::Clear();
  Node::Clear();
  const auto shelf = enemy_test::AddTestShelf;
  const auto node = enemy_test::AddTestNode;
  const auto link = enemy_test::LinkTestNodes;
  Field f;
  f.row4.resize(13);
  const auto left = shelf(3, 4, 8);
  const auto right = shelf(11, 4, 2);
  for (int c = 12; c >= 3; --c) f.row4[c] = node(c, 4, c >= 11 ? right : left);
  f.exit0 = node(2, 4, shelf(2, 4, 1));
  f.exit1 = node(2, 6, shelf(2, 6, 1));
  // Stops at the pair 4 to 3; the step from 11 to 10 crosses from the right shelf to the left one,
  // and column 3 gets its link to the exit separately.
  for (int c = 12; c > 3; --c) link(f.row4[c], f.row4[c - 1]);
  link(f.row4[3], f.exit0);
  // Reverse links are pushed by hand, columns 3 to 10 each to the next. The last pair, 10 to 11,
  // crosses the shelves, and column 11 gets no reverse link because the reverse walk ends there.
  for (int c = 3; c < 11; ++c) f.row4[c]->shelfNodes[Node::REVERSE].push_back(f.row4[c + 1]);
  // The place in the list matters: the first three starts are the right end for forward walkers,
  // the last two are column 3 for reverse walkers, and the fourth end is the reverse goal.
  Node::startNodes = {f.row4[12], f.row4[12], f.row4[12], f.row4[3], f.row4[3]};
  Node::endNodes = {f.exit0, f.exit1, f.exit0, f.row4[11]};
  return f;
}

// An enemy that stands where it is put and notes how it was last hurt.
class Target : public BaseEnemy {
 public:
  // 20 is the full health that the blast tests subtract from or expect to find untouched.
  void Init() override { _health = _healthMax = 20; }
  // Notes the burn flag before the base takes the health, so the flag tells of the latest hit
  // alone. Overriding one overload hides the base's others, which the using declaration below
  // brings back.
  void ApplyDamage(float value, bool burn) override {
    burned = burn;
    BaseEnemy::ApplyDamage(value, burn);
  }
  using BaseEnemy::ApplyDamage;
  bool burned = false;
};

class Carrots : public EnemyBattle {
 protected:
  // The level name and number come from virtual methods, so a derived fixture changes the battle
  // by overriding those two alone. The field is built after the level is loaded, because
  // BuildField throws away the shelves and nodes it finds. The last frame lets the scene settle
  // before a test begins.
  void SetUp() override {
    ResetAllProgress();
    Load(Level(), LevelId(), [] { enemies_scene::FillPrefabs(*Prefabs::_this, Figures()); });
    QuietSpawner();
    Play();
    field = BuildField();
    MakeBags();
    host.RunFrames(1);
  }
  // The battle is torn down first and the progress reset after it, so that nothing the battle
  // recorded reaches the next test.
  void TearDown() override {
    EnemyBattle::TearDown();
    ResetAllProgress();
  }
  virtual std::string Level() const { return "carrots_quiet.txt"; }
  virtual int LevelId() const { return 12; }

  // Spawns a walker and runs one frame, so game time moves on with each call. The reference is
  // good only while the walker lives; tests that wait for its end hold an engine::Ref instead.
  template <class T>
  T& Make(ENEMY_TYPE type) {
    T& walker = Spawn<T>(type);
    host.RunFrames(1);
    return walker;
  }
  // Runs no frame, unlike Make: the caller sets the box's nodes or calls Appearance before time
  // passes. gtest's ASSERT macros need a void function, so a wrong type is reported by EXPECT.
  CarrotBox& MakeBox() {
    auto* box = dynamic_cast<CarrotBox*>(Enemies::DescentEnemy(static_cast<ENEMY_TYPE>(9)));
    EXPECT_NE(nullptr, box);
    return *box;
  }
  // The bomber needs an explicit Appearance call after its creation; the frame after it gives the
  // bomber its first update in flight.
  CarrotBomber& MakeBomber(ENEMY_TYPE type) {
    auto* bomber = dynamic_cast<CarrotBomber*>(Enemies::NewEnemy(type, 1));
    EXPECT_NE(nullptr, bomber);
    bomber->Appearance();
    host.RunFrames(1);
    return *bomber;
  }
  // Places the object before adding the component, so the target never exists at another spot. It
  // runs one frame, during which everything else on the field moves too.
  Target& MakeTarget(engine::Vec3 at) {
    engine::Object& o = world().CreateObject("Target", Enemies::_this->object().parent());
    o.transform().SetPosition(at);
    Target& t = o.AddComponent<Target>();
    host.RunFrames(1);
    return t;
  }
  // Runs until `done` holds, for at most `seconds`; answers whether it held.
  template <class F>
  bool RunUntil(F done, float seconds) {
    // The count is cut down to whole frames: at 60 frames a second, a limit of 5 seconds is about
    // 300 frames.
    const int frames = static_cast<int>(seconds / host.frameSeconds());
    for (int i = 0; i < frames; ++i) {
      // Checked before each frame, so a condition that already holds costs no time and the run
      // stops on the first frame that meets it.
      if (done()) return true;
      host.RunFrames(1);
    }
    // The loop does not look at the result of its last frame, so this does.
    return done();
  }
  // Reads the achievement's stored progress, for comparing before and after. It overloads the
  // virtual Level(), so a fixture that overrides that one hides this one from its own tests.
  static int Level(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }

  Field field;
};

// --- The carrot.

TEST_F(Carrots, ACarrotHasItsNumbersAndNeverAttacks) {
  auto& carrot = Make<Carrot>(ENEMY_TYPE::CARROT);
  EXPECT_FLOAT_EQ(7, carrot.health());
  EXPECT_FLOAT_EQ(7, carrot.healthMax());
  const float step = carrot.animLength[static_cast<int>(JUMP_ENEMY_ANIM::MOVE)];
  // A step takes 1 / 1.5 s, give or take 15 percent: between about 0.567 s and 0.767 s.
  EXPECT_GE(step, 0.85f / 1.5f - 1e-4f);
  EXPECT_LE(step, 1.15f / 1.5f + 1e-4f);
  const engine::Vec3 p = carrot.transform().position();
  const float r = CONST::CELL_RADIUS;
  const Orvex::Box box = carrot._GetCollider();
  // The collider is not centred on the carrot: it reaches 0.2 of a cell radius to the left and 0.4
  // to the right.
  EXPECT_NEAR(p.x - 0.2f * r, box.start().x, 1e-4f);
  EXPECT_NEAR(p.x + 0.4f * r, box.end().x, 1e-4f);
  EXPECT_NEAR(p.y + 1.2f * r, box.end().y, 1e-4f);
  EXPECT_FALSE(carrot.CanEat());
  EXPECT_FALSE(carrot.CanAttack());
  EXPECT_FALSE(carrot.PumpkinCollide(*field.row4[12]));
}

TEST_F(Carrots, ASingleHitOf5000OrMoreLeavesTheCarrotWhole) {
  // The limit is for one hit and includes 5000 itself. A hit of 4999 goes through in full and
  // leaves 7 - 4999 = -4992, since health is not held at zero, while 5000 leaves the 7 as it was.
  // Each row uses a fresh carrot.
  struct Case {
    float hit;
    float health;  // afterwards; 0 or less: dead
  } cases[] = {{3, 4}, {4999, -4992}, {5000, 7}, {100000, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hit);
    auto& carrot = Make<Carrot>(ENEMY_TYPE::CARROT);
    carrot.ApplyDamage(c.hit);
    EXPECT_FLOAT_EQ(c.health, carrot.health());
  }
}

TEST_F(Carrots, ASavedCarrotScores400AndTheLastOneSavedWinsTheBattle) {
  EXPECT_EQ(3, Enemies::_this->_carrotCount);
  std::vector<engine::Ref<Carrot>> carrots;
  for (int i = 0; i < 3; ++i) {
    carrots.emplace_back(&Make<Carrot>(ENEMY_TYPE::CARROT));
    // The gap of half a second keeps the carrots apart, so that the first can be seen saved while
    // the other two still walk. Arriving together they would spoil the check for a single reward.
    host.RunFrames(30);
  }
  const int before = GameLogic::levelPoints();
  // Stops at the first save, when exactly one reward must be in the points and the battle must
  // still be running.
  ASSERT_TRUE(RunUntil([&] { return Enemies::_this->_carrotCount < 3; }, 30));
  EXPECT_EQ(before + CONST::CARROT_REACH_POINTS, GameLogic::levelPoints());
  EXPECT_NE(GAME_PHASE::END_LEVEL, GameLogic::phase());
  ASSERT_TRUE(RunUntil([] { return GameLogic::phase() == GAME_PHASE::END_LEVEL; }, 30));
  EXPECT_TRUE(GameLogic::_this->_win);
  EXPECT_EQ(0, Enemies::_this->_carrotCount);
  EXPECT_EQ(0, GameLogic::killEnemyCount());  // a saved carrot is no kill
}

TEST_F(Carrots, AKilledCarrotCosts100AndTheLastAllowedLossLosesTheBattle) {
  auto& first = Make<Carrot>(ENEMY_TYPE::CARROT);
  const int points = GameLogic::levelPoints();
  first.ApplyDamage(10);
  EXPECT_EQ(points - CONST::CARROT_DEATH_POINTS, GameLogic::levelPoints());
  EXPECT_EQ(1, Enemies::_this->_carrotKillCount);
  EXPECT_EQ(2, Enemies::_this->_carrotCount);
  // No frame has run since the first hit, so the dead carrot is still there to be hit again.
  first.ApplyDamage(10);  // a dead carrot is not lost twice
  EXPECT_EQ(1, Enemies::_this->_carrotKillCount);
  // Gives the battle time to end, to show that one loss is not enough; the second one below is.
  host.RunFrames(2);
  EXPECT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
  auto& second = Make<Carrot>(ENEMY_TYPE::CARROT);
  second.ApplyDamage(10);
  ASSERT_TRUE(RunUntil([] { return GameLogic::phase() == GAME_PHASE::END_LEVEL; }, 5));
  EXPECT_FALSE(GameLogic::_this->_win);
}

TEST_F(Carrots, AtAWinCarrotsAndBoxesKeepWalkingToTheirGoals) {
  auto& carrot = Make<Carrot>(ENEMY_TYPE::CARROT);
  CarrotBox& box = MakeBox();
  box.Appearance(true, 4);
  const int kills = GameLogic::killEnemyCount();
  Enemies::StartWin();
  EXPECT_FALSE(carrot._retireStarted);
  EXPECT_FALSE(box._retireStarted);
  EXPECT_EQ(kills, GameLogic::killEnemyCount());
  // The wait below also stops if the carrot starts to escape. A carrot that retreated would then
  // still exist, and the last check would fail.
  engine::Ref<Carrot> ref(&carrot);
  // It still walks left, to the exit and off the edge.
  ASSERT_TRUE(RunUntil([&] { return !ref || ref->_phase == PHASE::ESCAPE_START; }, 30));
  EXPECT_FALSE(ref);
}

class CarrotTutorial : public Carrots {
 protected:
  // SetUp asks for this number, so the whole battle loads as the tutorial level with the same
  // field.
  int LevelId() const override { return CONST::TUTORIAL_CARROT_LEVEL_NUMBER; }
};

TEST_F(CarrotTutorial, OnTheCarrotTutorialLevelAFallenCarrotShowsTheCarrotHint) {
  auto& carrot = Make<Carrot>(ENEMY_TYPE::CARROT);
  ASSERT_EQ(nullptr, BaseMenu::activePopupMenu());
  carrot.ApplyDamage(10);
  // The hint waits for the fall, so the hit itself must not open it; it has three seconds to
  // appear.
  EXPECT_EQ(nullptr, BaseMenu::activePopupMenu());  // not while it falls
  ASSERT_TRUE(RunUntil([] { return BaseMenu::activePopupMenu() != nullptr; }, 3));
  EXPECT_NE(nullptr, dynamic_cast<HintPopup*>(BaseMenu::activePopupMenu()));
}

// --- The carrot bomb.

class CarrotsAndDracula : public Carrots {
 protected:
  std::string Level() const override { return "carrots_boss.txt"; }
  // Dereferences the cast at once, so it may be called only on a level whose boss is Dracula.
  Dracula& Boss() { return *dynamic_cast<Dracula*>(Enemies::_this->_boss.get()); }
};

TEST_F(CarrotsAndDracula, ACarrotBombWalksToTheBossEndBlowsUpAndHurtsTheBoss) {
  ASSERT_NE(nullptr, dynamic_cast<Dracula*>(Enemies::_this->_boss.get()));
  auto& bomb = Make<CarrotBombNew>(ENEMY_TYPE::CARROT_BOMB);
  // The bomb is a reverse walker: it goes from column 3 up to column 11, where the boss is hurt.
  EXPECT_TRUE(bomb._back);
  EXPECT_FLOAT_EQ(7, bomb.health());
  EXPECT_FALSE(bomb.CanEat());
  const int points = GameLogic::levelPoints();
  engine::Ref<CarrotBombNew> ref(&bomb);
  ASSERT_TRUE(RunUntil([&] { return !ref; }, 30));
  EXPECT_NEAR(20 - CarrotBombNew::kBossDamage, Boss().health(), 1e-4f);
  // Neither the blast nor the bomb's own end may count as a loss, a reward or a kill.
  EXPECT_EQ(points, GameLogic::levelPoints());
  EXPECT_EQ(0, GameLogic::killEnemyCount());
}

TEST_F(CarrotsAndDracula, AShotCarrotBombBlowsUpWhereItStandsAndBurnsWhatIsNear) {
  auto& bomb = Make<CarrotBombNew>(ENEMY_TYPE::CARROT_BOMB);
  host.RunFrames(20);
  const engine::Vec3 at = bomb.transform().position();
  const float r = CONST::CELL_RADIUS;
  // The two targets lie on either side of the blast's reach, at 0.8 and at 3 cell radii. Each call
  // runs a frame, so the bomb has walked a little from the noted position by the time it is shot,
  // which these distances leave room for.
  Target& near = MakeTarget(at + engine::Vec3(0.8f * r, 0, 0));
  Target& far = MakeTarget(at + engine::Vec3(3 * r, 0, 0));
  const int points = GameLogic::levelPoints();
  engine::Ref<CarrotBombNew> ref(&bomb);
  // Exactly its full health. The blast happens inside this call, so the targets are checked before
  // another frame runs, while the bomb itself is gone only after one.
  bomb.ApplyDamage(7);
  EXPECT_NEAR(20 - CONST::CARROT_DAMAGE, near.health(), 1e-4f);
  EXPECT_TRUE(near.burned);
  EXPECT_FLOAT_EQ(20, far.health());
  host.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FLOAT_EQ(20, Boss().health());
  EXPECT_EQ(points, GameLogic::levelPoints());
  EXPECT_EQ(0, GameLogic::killEnemyCount());
}

// --- The carrot box.

TEST_F(Carrots, ABoxPicksATargetThatLagsBehindAndTurnsToCoinsWhenAllHaveTheThirdLevel) {
  // The rows show the rule. If the levels differ, the targets are those below the highest and the
  // answer is that highest level: {1, 3, 2} gives target 0 or 2 and level 3. If all are equal,
  // each may be chosen and the answer is one higher: {1, 1, 1} gives 2. With all at 3 nothing is
  // left to raise, so the box turns to coins and the answer is 0.
  struct Case {
    std::array<int, 3> levels;
    std::set<int> targets;
    int level;
    CARROT_BOX_TYPE type;
  } cases[] = {
      {{0, 0, 0}, {0, 1, 2}, 1, CARROT_BOX_TYPE::GADGET},
      {{1, 1, 1}, {0, 1, 2}, 2, CARROT_BOX_TYPE::GADGET},
      {{2, 1, 1}, {1, 2}, 2, CARROT_BOX_TYPE::GADGET},
      {{1, 3, 2}, {0, 2}, 3, CARROT_BOX_TYPE::GADGET},
      {{2, 2, 1}, {2}, 2, CARROT_BOX_TYPE::GADGET},
      {{1, 3, 3}, {0}, 3, CARROT_BOX_TYPE::GADGET},
      {{3, 3, 3}, {0, 1, 2}, 0, CARROT_BOX_TYPE::COINS},
  };
  CarrotBox& box = MakeBox();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.levels[0] << c.levels[1] << c.levels[2]);
    std::set<int> seen;
    // The choice is random, so 40 fixed seeds gather the targets seen. Comparing the whole set
    // proves both that no wrong target is picked and that each right one can be.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      engine::Random::InitState(seed);
      // Set again for every seed, because the choice may change the box's type to coins and would
      // carry that into the next round.
      CarrotBox::gadgetLevels = c.levels;
      box.boxType = CARROT_BOX_TYPE::GADGET;
      EXPECT_EQ(c.level, box.SelectTargeet());
      EXPECT_EQ(c.type, box.boxType);
      seen.insert(box._target);
    }
    EXPECT_EQ(c.targets, seen);
  }
}

TEST_F(Carrots, AtItsTurnaroundABoxShowsItsFaceAndTheGlowOfTheLevelItBrings) {
  // The glow's index is one less than the level brought: levels {1, 1, 1} bring level 2 and light
  // glow 1. The first row starts as a gadget and must become coins; the last is coins from the
  // start, so the lagging levels do not matter.
  struct Case {
    std::array<int, 3> levels;
    CARROT_BOX_TYPE type;
    int glow;  // -1: none
  } cases[] = {{{3, 3, 3}, CARROT_BOX_TYPE::GADGET, -1},
               {{1, 1, 1}, CARROT_BOX_TYPE::GADGET, 1},
               {{2, 1, 1}, CARROT_BOX_TYPE::GADGET, 1},
               {{0, 0, 0}, CARROT_BOX_TYPE::COINS, -1}};
  for (const Case& c : cases) {
    CarrotBox::gadgetLevels = c.levels;
    CarrotBox& box = MakeBox();
    box.boxType = c.type;
    // Columns 10 and 11 are the end of the reverse walk, so the box can be turned around at once
    // without walking there.
    box._currentNode = field.row4[10];
    box._nextNode = field.row4[11];
    // Read before the turnaround, which mirrors the walker by flipping the sign of this scale.
    const float scale = box.transform().localScale().x;
    box.StartAttack();
    EXPECT_FALSE(box._back);
    EXPECT_TRUE(box.carried());
    EXPECT_EQ(-scale, box.transform().localScale().x);
    // It jumps down from the boss's shelf with the box in its arms.
    EXPECT_EQ(static_cast<int>(JUMP_ENEMY_ANIM::JUMP_START_2), box._currentAnim);
    ASSERT_TRUE(box.box);
    EXPECT_TRUE(box.box->enabled());
    const bool gadget = c.glow >= 0;
    EXPECT_EQ(gadget ? CarrotBox::kGadgetFace : engine::Vec2{}, box.box->textureOffset);
    // For coins the expected index is -1, which matches no glow, so all three must be dark.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(k == c.glow, box.glows[k]->activeSelf()) << k;
    if (!gadget) {
      EXPECT_EQ(CARROT_BOX_TYPE::COINS, box.boxType);
    }
    // The frame after it lets the destruction take effect before the next row makes its own box.
    world().Destroy(box.object());
    host.RunFrames(1);
  }
}

TEST_F(Carrots, ADeliveredBoxPaysItsCoinsOrGivesItsGadgetToTheFighterOfItsTarget) {
  std::vector<int> gadgets;
  // Records the slot of each gadget handed over, so the test can tell which fighter was served and
  // that it happened once.
  GameLogic::hooks.takeGadget = [&](int slot) { gadgets.push_back(slot); };
  struct Case {
    // Each gadget row has a single lagging target, which takes chance out of the choice. Targets
    // and slots are numbered differently: targets 0, 1 and 2 go to slots 1, 2 and 0.
    CARROT_BOX_TYPE type;
    std::array<int, 3> levels;  // before; the box goes to the one lagging target
    int target;
    int slot;  // -1: coins
  } cases[] = {{CARROT_BOX_TYPE::GADGET, {1, 1, 0}, 2, 0},
               {CARROT_BOX_TYPE::GADGET, {0, 1, 1}, 0, 1},
               {CARROT_BOX_TYPE::GADGET, {1, 0, 1}, 1, 2},
               {CARROT_BOX_TYPE::COINS, {0, 0, 0}, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    gadgets.clear();
    CarrotBox::gadgetLevels = c.levels;
    // Emptied for each row, since the wait below takes the first entry in this list as the sign of
    // this row's delivery.
    CarrotBox::takenBox.clear();
    CarrotBox& box = MakeBox();
    box.boxType = c.type;
    box._currentNode = field.row4[10];
    box._nextNode = field.row4[11];
    box.StartAttack();
    if (c.target >= 0) {
      EXPECT_EQ(c.target, box._target);
    }
    // Taken after the turnaround and before the walk, so the differences measured are those of the
    // delivery alone.
    const int points = GameLogic::levelPoints();
    const int coins = GameLogic::coinsCoins();
    engine::Ref<CarrotBox> ref(&box);
    ASSERT_TRUE(RunUntil([&] { return !CarrotBox::takenBox.empty(); }, 30));
    EXPECT_EQ(std::vector<CARROT_BOX_TYPE>{c.type}, CarrotBox::takenBox);
    EXPECT_EQ(points + CONST::CARROT_REACH_POINTS, GameLogic::levelPoints());
    if (c.slot >= 0) {
      EXPECT_EQ(std::vector<int>{c.slot}, gadgets);
      // Delivery raises the target by one from its level before: {1, 1, 0} with target 2 ends with
      // that target at 1.
      EXPECT_EQ(c.levels[c.target] + 1, CarrotBox::gadgetLevels[c.target]);
      EXPECT_EQ(coins, GameLogic::coinsCoins());
    } else {
      EXPECT_TRUE(gadgets.empty());
      EXPECT_EQ(coins + CONST::COINS_SILVER, GameLogic::coinsCoins());
    }
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 5));  // it walks on off the edge
  }
}

TEST_F(Carrots, AKilledBoxCosts100AndBurstsWhenItWasCarried) {
  CarrotBox& box = MakeBox();
  // The hit of 11 further down is just above this, so a single one kills the box.
  EXPECT_FLOAT_EQ(10.5f, box.health());
  EXPECT_FALSE(box.CanEat());
  box._currentNode = field.row4[10];
  box._nextNode = field.row4[11];
  box.boxType = CARROT_BOX_TYPE::GADGET;
  box.StartAttack();
  const int points = GameLogic::levelPoints();
  box.ApplyDamage(11);
  EXPECT_EQ(points - CONST::CARROT_DEATH_POINTS, GameLogic::levelPoints());
  // Checked without running a frame: the carried box and its glows must vanish in the very call
  // that kills the walker.
  EXPECT_FALSE(box.box->enabled());
  for (const auto& glow : box.glows) EXPECT_FALSE(glow->activeSelf());
  EXPECT_EQ(PHASE::DEATH_START, box._phase);  // the plain fall, never a burning one
}

TEST_F(Carrots, EachLevelStartEmptiesTheDeliveredBoxes) {
  // Both lists are static and outlive a level, so they are filled by hand here to make the
  // emptying visible.
  CarrotBox::takenBox = {CARROT_BOX_TYPE::COINS};
  CarrotBox::gadgetLevels = {1, 2, 3};
  ASSERT_TRUE(GameLogic::hooks.resetCarrotBoxes);
  ASSERT_TRUE(GameLogic::_this->PreStartLevel(false));
  EXPECT_TRUE(CarrotBox::takenBox.empty());
  EXPECT_EQ((std::array<int, 3>{0, 0, 0}), CarrotBox::gadgetLevels);
}

// --- The carrot bomber.

class BomberEntries : public Carrots, public testing::WithParamInterface<ENEMY_TYPE> {};

TEST_P(BomberEntries, TheBomberDropsItsBoxOverColumn8Or9AndClimbsAway) {
  CarrotBomber& bomber = MakeBomber(GetParam());
  EXPECT_EQ(CarrotBomber::BoxTypeOf(GetParam()), bomber.boxType);
  EXPECT_FLOAT_EQ(5, bomber.health());
  EXPECT_LT(bomber.transform().localScale().x, 0);  // facing right
  engine::Ref<CarrotBomber> ref(&bomber);
  // The first entry in the list of boxes marks the drop. The bomber has then moved at most one
  // frame past it, so its position still tells where it let go.
  ASSERT_TRUE(RunUntil([&] { return !CarrotBox::all.empty(); }, 10));
  EXPECT_EQ(BOMBER_PHASE::DESCENT, bomber._phase);
  const float column = PathClass::CellCenterXToX(bomber.transform().position().x);
  const int slot = bomber.d_num;
  EXPECT_TRUE(slot == 4 || slot == 5);
  // The window opens before the drop column: slot 4 means between 7.25 and 8.3, and the box then
  // takes column 4 + 4 = 8. Slot 5 gives the same for column 9.
  EXPECT_GT(column, slot + 3.25f);
  EXPECT_LT(column, slot + 4.3f);
  CarrotBox& box = *CarrotBox::all.front();
  EXPECT_EQ(bomber.boxType, box.boxType);
  EXPECT_EQ(PHASE::LAND_START, box._phase);
  EXPECT_EQ(slot + 4, box._currentNode->x);
  // A bomber that is already gone also ends the wait, since its phase could no longer be read.
  ASSERT_TRUE(RunUntil([&] { return !ref || ref->_phase == BOMBER_PHASE::ESCAPE; }, 5));
  ASSERT_TRUE(RunUntil([&] { return !ref; }, 10));  // gone above the field
  // The box lands on the shelf and walks right, to the boss's end.
  EXPECT_TRUE(RunUntil([&] { return box._phase == PHASE::MOVE_TO_CELL; }, 10));
  EXPECT_TRUE(box._back);
}

INSTANTIATE_TEST_SUITE_P(Entries, BomberEntries,
                         testing::Values(ENEMY_TYPE::CARROT_BOMBER_COIN,
                                         ENEMY_TYPE::CARROT_BOMBER_GADGET));

TEST_F(Carrots, TheBomberFliesAtItsSpeedAtHalfWhenSlowedAndAtFullWhenFrozen) {
  struct Case {
    const char* effect;
    float cellsPerSecond;
  } cases[] = {{"none", 1.75f}, {"slowed", 0.875f}, {"frozen", 1.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    CarrotBomber& bomber = MakeBomber(ENEMY_TYPE::CARROT_BOMBER_COIN);
    // The first letter of the name picks the effect, and "none" matches neither, so a new row
    // needs a first letter that fits this scheme.
    if (c.effect[0] == 's') {
      EXPECT_TRUE(bomber.Slowdown(6));
    }
    if (c.effect[0] == 'f') bomber.Freeze(8);
    const float from = bomber.transform().position().x;
    // 60 frames are one second, shorter than the 6 and 8 given to the effects, so the effect holds
    // for the whole measurement.
    host.RunFrames(60);
    // Dividing by the cell's width turns the distance into cells, here equal to cells per second.
    const float cells = (bomber.transform().position().x - from) / CONST::CELL_SIZE.x;
    EXPECT_NEAR(c.cellsPerSecond, cells, 0.05f);
    world().Destroy(bomber.object());
    host.RunFrames(1);
  }
}

TEST_F(Carrots, ShotsAndBlastsPassThroughTheBomberButPoisonBringsItDownAndCountsPilotSlow) {
  CarrotBomber& bomber = MakeBomber(ENEMY_TYPE::CARROT_BOMBER_GADGET);
  EXPECT_FALSE(bomber.CanCollide());
  // The blast is centred on the bomber itself and is stronger than its health, so only being
  // passed over can leave it at 5.
  Boom::MakeDamage(bomber.transform().position(), CONST::CELL_RADIUS, 10, false);
  EXPECT_FLOAT_EQ(5, bomber.health());
  EXPECT_FALSE(bomber.CanEat());
  const int slowKills = Level(ACHIEVEMENT::PILOT_SLOW);
  // Slowed it stays long enough over the field for the poison to bring it down.
  ASSERT_TRUE(bomber.Slowdown(30));
  bomber.Poison(20);
  engine::Ref<CarrotBomber> ref(&bomber);
  // One second of poison takes one measure of its damage; the small tolerance allows for the
  // frames it is spread over.
  host.RunFrames(60);
  EXPECT_NEAR(5 - CONST::EFFECT_POISON_DAMAGE, bomber.health(), 0.05f);
  ASSERT_TRUE(RunUntil([&] { return !ref || ref->_phase == BOMBER_PHASE::DEATH_START; }, 15));
  // The wait also ends if the bomber has vanished, so this makes sure it was caught falling before
  // it is used again.
  ASSERT_TRUE(ref);
  EXPECT_EQ(slowKills + 1, Level(ACHIEVEMENT::PILOT_SLOW));
  // It falls back to the left and strikes nobody on its way down.
  const engine::Vec3 start = bomber.transform().position();
  // Set a little to the left and below, in the way of the fall, so that a falling bomber that did
  // strike would be noticed.
  Target& below = MakeTarget(start + engine::Vec3(-0.3f, -1.2f, 0));
  ASSERT_TRUE(RunUntil([&] { return !ref; }, 20));
  EXPECT_FLOAT_EQ(20, below.health());
}

// --- Dracula, hurt only by boss damage.

TEST_F(CarrotsAndDracula, ShotsBlastsAndFireLeaveDraculaUnharmed) {
  Dracula& boss = Boss();
  EXPECT_FLOAT_EQ(20, boss.health());
  // Plain hit, burning hit and burning blast are tried in turn, and none may take from the 20.
  boss.ApplyDamage(3);
  boss.ApplyDamage(3, true);
  Boom::MakeDamage(engine::Vec3(boss.GetCollider().center(), 0), CONST::CELL_RADIUS, 10, true);
  EXPECT_FLOAT_EQ(20, boss.health());
  // Boss damage has its own way in, and it alone counts: 20 - 5.1 = 14.9.
  Enemies::ApplyDamageBoss(5.1f);
  EXPECT_NEAR(14.9f, boss.health(), 1e-4f);
}

}  // namespace
