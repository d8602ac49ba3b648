// A battle scene with the enemies' side installed, on a test level from tests/data/levels, with
// the test walkers' figures from tests/data/figures, and a small jump graph built by hand so
// that every route and every time is known.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/fixture_levels.h"
#include "battle/all_levels.h"
#include "battle/battle_scene.h"
#include "battle/enemies.h"
#include "battle/game_logic.h"
#include "battle/node.h"
#include "battle/shelf.h"
#include "enemies/enemies_scene.h"
#include "enemies/jump_enemy.h"
#include "engine/backend/headless/test_host.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/storage/paths.h"
#include "forces/fertilizer.h"

namespace enemy_test {

// Every walker of the tests is drawn from one of these: "enemies_walker" has an attack loop,
// "enemies_thrower" has none. The bosses' figures have their kinds' clips and no pictures.
inline enemies_scene::Figures TestFigures() {
  enemies_scene::Figures figures;
  figures.infantry = "enemies_thrower";
  figures.heavyInfantry = "enemies_walker";
  figures.bosses.boss = "enemies_boss";
  figures.bosses.frog = "enemies_frog";
  figures.kings.king = "enemies_king";
  figures.kings.zombopoleon = "enemies_zombopoleon";
  return figures;
}

// The hand-built field: an entry shelf on row 4 (columns 10 to 12), a lower shelf on row 5
// (columns 7 and 8) and the two exits on shelves of their own. Every node leads to the next
// one on every route, so the walker's way is fixed:
//   (12,4) walk (11,4) walk (10,4) jump (8,5) walk (7,5) jump exit 0 (5,4);  exit 1 is (5,6).
struct Graph {
  std::shared_ptr<Node> a12, a11, a10, b8, b7, exit0, exit1;
};

// Pieces of a hand-built field: a shelf in the shelf list, a node on it, and a jump from one
// node to another allowed towards every exit.
inline std::shared_ptr<Shelf> AddTestShelf(int x, int y, int width) {
  auto s = std::make_shared<Shelf>(x, y, width);
  Shelf::all.push_back(s);
  return s;
}
inline std::shared_ptr<Node> AddTestNode(int x, int y, const std::shared_ptr<Shelf>& s) {
  return Node::Add(std::make_shared<Node>(x, y, s));
}
inline void LinkTestNodes(const std::shared_ptr<Node>& from, const std::shared_ptr<Node>& to) {
  for (int e = 0; e < Node::END_COUNT; ++e) from->shelfNodes[e].push_back(to);
}

inline Graph BuildGraph() {
  Shelf::Clear();
  Node::Clear();
  const auto shelf = AddTestShelf;
  const auto node = AddTestNode;
  const auto link = LinkTestNodes;
  const auto entry = shelf(10, 4, 3);
  const auto lower = shelf(7, 5, 2);
  Graph g;
  g.a12 = node(12, 4, entry);
  g.a11 = node(11, 4, entry);
  g.a10 = node(10, 4, entry);
  g.b8 = node(8, 5, lower);
  g.b7 = node(7, 5, lower);
  g.exit0 = node(5, 4, shelf(5, 4, 1));
  g.exit1 = node(5, 6, shelf(5, 6, 1));
  link(g.a12, g.a11);
  link(g.a11, g.a10);
  link(g.a10, g.b8);
  link(g.b8, g.b7);
  link(g.b7, g.exit0);
  Node::startNodes = {g.a12, g.a12, g.a12, nullptr, nullptr};
  Node::endNodes = {g.exit0, g.exit1, nullptr, nullptr};
  return g;
}

class EnemyBattle : public testing::Test {
 protected:
  void TearDown() override { GameLogic::hooks = {}; }

  // Loads the battle scene on level `levelId` read from `file`, installs the enemies, runs
  // `beforeStart` (to put test templates in place) and then the level start (the first frame).
  void Load(const std::string& file, int levelId = 0,
            const std::function<void()>& beforeStart = {}) {
    engine::SetDataRoot(MF_TEST_DATA_DIR);
    RegisterBattleScene();
    GameLogic::_levelLocationNumber = levelId;
    world().LoadScene(std::string(kBattleSceneName));
    ASSERT_TRUE(GameLogic::inGame());
    UseFixtureLevel(*GameLogic::_this->allLevels, levelId, file);
    enemies_scene::Install(world(), TestFigures());
    if (beforeStart) beforeStart();
    host.RunFrames(1);
    ASSERT_EQ(GAME_PHASE::START_LEVEL, GameLogic::phase());
  }
  // The fighters have landed: the battle plays.
  void Play() {
    GameLogic::StartLevel();
    ASSERT_EQ(GAME_PHASE::PLAY, GameLogic::phase());
    // These battles are not about the tutorial: its one sighting hint counts as seen, so the
    // first walker in view does not pause them.
    GameLogic::_this->wasShowFirstEnemy = true;
  }
  // The two bags, upper first, as the fighter line places them.
  void MakeBags() {
    const engine::Template bag = Fertilizer::MakeTemplate();
    world().Instantiate(bag, nullptr, {-5, 0.5f, 0});
    world().Instantiate(bag, nullptr, {-5, -1.5f, 0});
  }
  // Stops the spawner so that only the test's own enemies walk.
  void QuietSpawner() { Enemies::_this->SetEnabled(false); }

  // A walker of `type` made by the spawner and sent in through a lane.
  template <class T = JumpEnemy>
  T& Spawn(ENEMY_TYPE type) {
    BaseEnemy* enemy = Enemies::NewEnemy(type, 1);
    EXPECT_NE(nullptr, enemy);
    enemy->Appearance();
    return *dynamic_cast<T*>(enemy);
  }

  engine::World& world() { return host.world(); }
  float dt() const { return 1.0f / 60.0f; }

  engine::TestHost host;
};

// One phase change of a walker: the phase it entered and the seconds since the trace began.
struct Step {
  JUMP_ENEMY_PHASE phase;
  float at;
};

// Runs frames for up to `seconds`, noting each phase the walker enters; stops when the walker
// is gone (the last step is then NO) or `until` is entered.
inline std::vector<Step> Trace(engine::TestHost& host, JumpEnemy& walker, float seconds,
                               JUMP_ENEMY_PHASE until = JUMP_ENEMY_PHASE::ALL) {
  std::vector<Step> steps;
  engine::Ref<JumpEnemy> ref(&walker);
  JUMP_ENEMY_PHASE last = walker._phase;
  const float frame = host.frameSeconds();
  const int frames = static_cast<int>(seconds / frame + 0.5f);
  for (int i = 1; i <= frames; ++i) {
    host.RunFrames(1);
    JumpEnemy* w = ref.get();
    if (!w) {
      steps.push_back({JUMP_ENEMY_PHASE::NO, i * frame});
      break;
    }
    if (w->_phase != last) {
      last = w->_phase;
      steps.push_back({last, i * frame});
      if (last == until) break;
    }
  }
  return steps;
}

}  // namespace enemy_test
