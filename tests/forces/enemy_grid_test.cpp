// The grid of where the enemies stand: a walk through it meets the same enemies, in the same
// order, as a walk over every enemy, for reaches of every size, for boxes that are not finite,
// and when a hit moves another enemy or makes a new one.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/device/random.h"
#include "forces/enemy_grid.h"
#include "forces_battle.h"

namespace {

using engine::Vec2;
using Reach = EnemyGrid::Reach;

class EnemyGridWalk : public ForcesBattle {
 protected:
  // The enemies a walk over every one meets.
  static std::vector<BaseEnemy*> Plain(const Reach& reach) {
    std::vector<BaseEnemy*> out;
    for (const auto& ref : BaseEnemy::all)
      if (BaseEnemy* enemy = ref.get(); enemy && reach.Meets(enemy->GetCollider()))
        out.push_back(enemy);
    return out;
  }
  static std::vector<BaseEnemy*> Grid(const Reach& reach) {
    std::vector<BaseEnemy*> out;
    EnemyGrid::ForEach(reach, true, [&](BaseEnemy& enemy) {
      out.push_back(&enemy);
      return true;
    });
    return out;
  }
  // A crowd: walkers spread over the field, some stacked on one spot.
  void Crowd(int count) {
    for (int i = 0; i < count; ++i) {
      const Vec2 at =
          i % 5 == 0 ? Vec2(1, 1)
                     : Vec2(engine::Random::Range(-8.0f, 8.0f), engine::Random::Range(-5.0f, 5.0f));
      Target(at);
    }
  }
};

TEST_F(EnemyGridWalk, MeetsWhatAWalkOverEveryEnemyMeetsInItsOrder) {
  LoadAndPlay("forces_line.txt");
  Crowd(120);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One enemy whose box is not finite is asked by every query, as in a plain walk.
  Target({0, 0})._collider = Orvex::Box({-inf, 0}, {0, 1});
  Target({0, 0})._collider = Orvex::Box({nan, 0}, {0, 1});
  Crowd(20);
  struct Case {
    Vec2 a, b;
    float radius;
  };
  std::vector<Case> cases = {
      {{1, 1}, {1, 1}, 0},   {{1, 1.2f}, {1.3f, 1.2f}, 0}, {{-20, -20}, {20, 20}, 0},
      {{0, 0}, {0, 0}, 100}, {{30, 30}, {31, 31}, 0.1f},   {{-30, -30}, {-29, -29}, 0.1f},
      {{nan, 0}, {1, 1}, 0}, {{0, 0}, {0, 0}, inf},        {{-inf, 0}, {inf, 0}, 0}};
  for (int i = 0; i < 200; ++i) {
    const Vec2 a(engine::Random::Range(-9.0f, 9.0f), engine::Random::Range(-6.0f, 6.0f));
    const Vec2 d(engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f));
    cases.push_back({a, a + d * static_cast<float>(i % 7), engine::Random::Range(0.0f, 0.8f)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " r " << c.radius);
    const Reach reach(c.a, c.b, c.radius);
    EXPECT_EQ(Plain(reach), Grid(reach));
  }
}

TEST_F(EnemyGridWalk, AHitThatMovesOrMakesAnEnemyIsSeenAsByAPlainWalk) {
  LoadAndPlay("forces_line.txt");
  Crowd(60);
  TargetEnemy& first = Target({0, 0});
  TargetEnemy& far = Target({7, 4});
  const Reach reach({0, 0.5f}, {0, 0.5f}, 0.2f);
  std::vector<BaseEnemy*> met;
  BaseEnemy* made = nullptr;
  EnemyGrid::ForEach(reach, true, [&](BaseEnemy& enemy) {
    met.push_back(&enemy);
    if (&enemy == &first) {
      // The far one comes near, and a new one joins right here.
      far._collider = Orvex::Box({-0.1f, 0}, {0.1f, 1});
      made = &Target({0, 0});
    }
    return true;
  });
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(Plain(reach), met);
  // A walk kept to the enemies of its start leaves out the one made during it.
  met.clear();
  EnemyGrid::ForEach(reach, false, [&](BaseEnemy& enemy) {
    met.push_back(&enemy);
    if (&enemy == &first) Target({0, 0});
    return true;
  });
  std::vector<BaseEnemy*> expected = Plain(reach);
  expected.pop_back();
  EXPECT_EQ(expected, met);
}

}  // namespace
