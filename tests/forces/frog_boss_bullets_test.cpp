// The frog and the bosses' bullets: an idle frog with only the King's orb or Zombopoleon's ball
// in reach finds nothing to eat, so a tap on it is not taken and the bullet flies on; a walker
// beside the same bullet is eaten as usual.
#include <gtest/gtest.h>

#include "allies_battle.h"
#include "battle/const.h"
#include "battle/enemies.h"
#include "battle/path_class.h"
#include "enemies/king_bullet.h"
#include "enemies/kings_templates.h"
#include "enemies/zombopoleon_bullet.h"
#include "forces/frog.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class FrogAndBullets : public AlliesBattle,
                       public testing::WithParamInterface<engine::Template (*)()> {
 protected:
  Frog& IdleFrog() {
    auto& frog = *world()
                      .Instantiate(Enemies::_this->frogPrefab, &Enemies::_this->object(), {0, 0, 0})
                      .GetComponent<Frog>();
    frog.Appearance();
    EXPECT_TRUE(host->RunUntil([&] { return frog.idling(); }, 3));
    return frog;
  }
  Vec2 Middle(const Frog& frog) {
    const Vec3 p = frog.transform().position();
    return {p.x, p.y + 0.5f * CONST::CELL_SIZE.y};
  }
};

TEST_P(FrogAndBullets, TheFrogCannotEatABossBullet) {
  LoadAndPlay("allies_quiet.txt");
  Frog& frog = IdleFrog();
  const Vec2 at{PathClass::XToCellCenterX(9), PathClass::YToCellBottomY(3)};
  engine::Object& made = world().Instantiate(GetParam()(), nullptr, {at, 0});
  auto* bullet = made.GetComponent<BaseEnemy>();
  ASSERT_NE(nullptr, bullet);
  bullet->_collider = bullet->_GetCollider();
  EXPECT_TRUE(bullet->notEdible);
  EXPECT_FALSE(bullet->CanEat());
  Frames(1);
  EXPECT_EQ(nullptr, frog.Press(Middle(frog)));
  EXPECT_FALSE(bullet->_isEating);
  // A walker beside it is fair game.
  auto& meal = Stand(at);
  Frames(1);
  EXPECT_EQ(&frog, frog.Press(Middle(frog)));
  EXPECT_TRUE(meal._isEating);
  EXPECT_FALSE(bullet->_isEating);
}

INSTANTIATE_TEST_SUITE_P(Bullets, FrogAndBullets,
                         testing::Values(&kings_templates::KingBulletTemplate,
                                         &kings_templates::ZombopoleonBulletTemplate));

}  // namespace
