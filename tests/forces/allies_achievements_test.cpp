// The achievements the power-ups, the bombs and the allies feed, counted from their real events
// in the shipped battle scene: first aid from its button (HEALTH), a bomb of the airstrike or
// of an allied plane that kills five (GODLIKE), and the earthquake (EARTHQUAKE).
#include "allies_battle.h"
#include "battle/enemies.h"
#include "battle/prefabs.h"
#include "economy/kelto_achievement.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "forces/fertilizer.h"
#include "forces/good_pilot_base.h"
#include "forces/pilot_ammo_base.h"
#include "screens/game_menu.h"

namespace {

class AlliesAchievements : public AlliesBattle {
 protected:
  static int Count(ACHIEVEMENT a) { return Kelto_Progress::GetAchievement(a)->levelParam; }
  void Crowd(float column, int n) {
    for (int i = 0; i < n; ++i)
      Stand({PathClass::XToCellCenterX(column) + 0.05f * static_cast<float>(i),
             PathClass::YToCellBottomY(3)},
            1);
    Frames(1);
  }
};

TEST_F(AlliesAchievements, FirstAidFromItsButtonCountsHealth) {
  prepare = [] {
    Kelto_Progress::AddPoints(16, 1000);
    Upgrade::AddSpec(2, 1 - Upgrade::GetSpec(2));
  };
  LoadAndPlay("allies_quiet.txt");
  Fertilizer::MakeDamage(1);
  Frames(1);
  const int before = Count(ACHIEVEMENT::HEALTH);
  GameLogic::_this->gameMenu->UsePowerup(2);
  EXPECT_EQ(before + 1, Count(ACHIEVEMENT::HEALTH));
}

TEST_F(AlliesAchievements, AnAirstrikeBombThatKillsFiveCountsGodlike) {
  prepare = [] {
    Kelto_Progress::AddPoints(23, 1000);
    Upgrade::AddSpec(0, 1 - Upgrade::GetSpec(0));
  };
  LoadAndPlay("allies_quiet.txt");
  Crowd(2, 5);  // under the first bomb
  const int before = Count(ACHIEVEMENT::GODLIKE);
  GameLogic::_this->gameMenu->UsePowerup(0);
  ASSERT_TRUE(host->RunUntil([&] { return Count(ACHIEVEMENT::GODLIKE) > before; }, 3));
}

TEST_F(AlliesAchievements, AnAllysBombThatKillsFiveCountsGodlike) {
  LoadAndPlay("allies_quiet.txt");
  auto& plane = *world()
                     .Instantiate(*Prefabs::goodPilot(1), &Enemies::_this->object(), {0, 0, 0})
                     .GetComponent<GoodPilotBase>();
  plane.Appearance(false);
  plane._speed = 0;
  Frames(1);
  const float x = plane.transform().position().x - 0.5f * CONST::CELL_SIZE.x;
  Crowd(PathClass::CellCenterXToX(x), 5);
  const int before = Count(ACHIEVEMENT::GODLIKE);
  Tap(plane.transform().position().xy());
  ASSERT_TRUE(host->RunUntil([&] { return Count(ACHIEVEMENT::GODLIKE) > before; }, 4));
}

TEST_F(AlliesAchievements, TheEarthquakeCountsOncePerRockfall) {
  LoadAndPlay("allies_quiet.txt");
  const int before = Count(ACHIEVEMENT::EARTHQUAKE);
  Bonuses::canShake = true;
  GameLogic::Earthquake();
  GameLogic::Earthquake();  // one rockfall at a time
  EXPECT_EQ(before + 1, Count(ACHIEVEMENT::EARTHQUAKE));
}

}  // namespace
