// The level map laid out from saved progress: which levels are open and current, what each
// button shows, when a location opens (by stars or for coins), and the lives refill that
// must not take medals while every life is there.
#include "screens/level_select_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/picture_catalogue.h"
#include "battle/game_logic.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/text.h"
#include "menu_test_support.h"
#include "screens/briefing_menu.h"
#include "screens/level_button_new.h"

namespace {

// Points that earn no star, and points that earn all three on every map level.
constexpr int kNoStar = 1;
constexpr int kThreeStars = 1000000;

// A fresh save.
void Forget() {
  engine::Prefs().DeleteAll();
  Kelto_Progress::Reload();
  Upgrade::Unload();
}

void Win(int first, int last, int points) {
  for (int id = first; id <= last; ++id) Kelto_Progress::AddPoints(id, points);
}

class LevelMap : public menu_test::MenuTest {
 protected:
  LevelMap() { GameLogic::_levelLocationNumber = 0; }
  ~LevelMap() override { GameLogic::_levelLocationNumber = 0; }

  LevelSelectMenu& Map() {
    LevelSelectMenu& map = LevelSelectMenu::Build(canvas());
    map.SetActive(true);
    return map;
  }
};

struct LayoutCase {
  const char* name;
  int wonTo;  // levels 0..wonTo have points; -1: none
  int points;
  int current;
  int page;                                // the location shown: where the avatar stands
  std::vector<std::pair<int, int>> shown;  // level id, stars shown (-1 locked)
};

TEST_F(LevelMap, LayoutFromProgress) {
  const LayoutCase cases[] = {
      {"fresh save", -1, 0, 0, 0, {{0, 0}, {1, -1}, {29, -1}, {30, -1}}},
      {"five won", 4, kThreeStars, 5, 0, {{0, 3}, {4, 3}, {5, 0}, {6, -1}}},
      {"first location won without stars", 29, kNoStar, 30, 0, {{29, 0}, {30, -1}, {31, -1}}},
      {"first location won with stars", 29, kThreeStars, 30, 1, {{29, 3}, {30, 0}, {31, -1}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    if (c.wonTo >= 0) Win(0, c.wonTo, c.points);
    LevelSelectMenu& map = Map();
    EXPECT_EQ(c.current, LevelSelectMenu::CurrentLevel());
    EXPECT_EQ(c.current, GameLogic::levelLocationNumber());
    for (const auto& [id, stars] : c.shown) {
      EXPECT_EQ(stars, LevelSelectMenu::ShownStars(id)) << "level " << id;
      EXPECT_EQ(stars, map.buttons[static_cast<size_t>(id)]->starCount()) << "level " << id;
    }
    EXPECT_EQ(c.page, map.shownLocation);
    host.world().DestroyImmediate(map.object());
  }
}

struct LockCase {
  const char* name;
  int wonTo;
  int points;
  int coins;
  bool buy;  // the player buys the next location from its lock
  bool open1, open2;
  bool unlockShown1;
  int coinsAfter;
};

TEST_F(LevelMap, LocationsOpenByStarsOrForCoins) {
  const LockCase cases[] = {
      {"no stars", 29, kNoStar, 0, false, false, false, true, 0},
      {"sixty stars", 19, kThreeStars, 0, false, true, false, false, 0},
      {"135 stars", 44, kThreeStars, 0, false, true, true, true, 0},
      {"bought for 5000", 29, kNoStar, 5000, true, true, false, true, 0},
      {"too few coins", 29, kNoStar, 3000, true, false, false, true, 3000},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    Win(0, c.wonTo, c.points);
    if (c.coins) Upgrade::AddCoins(c.coins);
    LevelSelectMenu& map = Map();
    EXPECT_EQ(c.unlockShown1, map.locationLocks[1].unlockButton->activeSelf());
    const std::string label = map.locationLocks[1].starLabels->text;
    EXPECT_EQ(std::to_string(Kelto_Progress::GetStarCount()) + "/60", label);
    if (c.buy) map.BuyUnlock();
    EXPECT_EQ(c.open1, Upgrade::WasLocationUnlocked(1));
    EXPECT_EQ(c.open2, Upgrade::WasLocationUnlocked(2));
    EXPECT_EQ(!c.open1, map.locationLocks[1].dark->activeSelf());
    EXPECT_EQ(c.coinsAfter, Upgrade::GetCoins());
    host.world().DestroyImmediate(map.object());
  }
}

TEST_F(LevelMap, TheRefillTakesNoMedalsWhileTheLivesAreFull) {
  Upgrade::AddMedals(3);  // 5 in all
  EXPECT_FALSE(LevelSelectMenu::RefillLives());
  EXPECT_EQ(5, Upgrade::GetMedals());

  LevelSelectMenu& map = Map();
  map.AnswerLifes(true);
  EXPECT_EQ(5, Upgrade::GetMedals());
  EXPECT_EQ(5, Upgrade::GetLifes());

  for (int i = 0; i < 5; ++i) Upgrade::SpendLife();
  ASSERT_EQ(0, Upgrade::GetLifes());
  map.AnswerLifes(true);
  EXPECT_EQ(3, Upgrade::GetMedals());
  EXPECT_EQ(5, Upgrade::GetLifes());

  Upgrade::SpendMedals(2);
  Upgrade::SpendLife();
  EXPECT_FALSE(LevelSelectMenu::RefillLives());  // one medal is not enough
  EXPECT_EQ(1, Upgrade::GetMedals());
}

TEST_F(LevelMap, ButtonsFollowThePathInOrder) {
  // Each level sits one step from the one before, so the drawn path joins them in order.
  for (int level = 1; level < LevelSelectMenu::kLevelsPerLocation; ++level) {
    const engine::Vec2 a = LevelSelectMenu::ButtonPosition(level - 1);
    const engine::Vec2 b = LevelSelectMenu::ButtonPosition(level);
    const float step = std::abs(a.x - b.x) + std::abs(a.y - b.y);
    EXPECT_GT(step, 150) << level;
    EXPECT_LT(step, 400) << level;
  }
}

TEST_F(LevelMap, TheBriefingNamesTheLevelAndMakesItCurrent) {
  struct Case {
    int id;
    std::string number;
  };
  BriefingMenu& briefing = BriefingMenu::Build(canvas());
  for (const Case& c : {Case{0, " 1"}, Case{37, " 38"}, Case{89, " 90"}}) {
    briefing.Setup(c.id);
    const std::string caption = briefing.caption->text;
    EXPECT_EQ(c.number, caption.substr(caption.size() - c.number.size())) << caption;
    EXPECT_EQ(std::string::npos, caption.find('\n'));
    EXPECT_EQ(c.id, GameLogic::levelLocationNumber());
    EXPECT_FALSE(briefing.missionDescription->text.empty()) << c.id;
  }
}

TEST(BriefingPictures, TheBirdsAndTheCratesHaveTheirDeskPictures) {
  for (const char* desk :
       {"enemy_bird_blue", "enemy_bird_red", "enemy_bird_yellow", "mechanics_gourmet"}) {
    const std::string picture = BriefingMenu::IconFor(desk);
    EXPECT_FALSE(picture.empty()) << desk;
    EXPECT_NE(nullptr, PictureCatalogue::Find(picture)) << picture;
  }
}

}  // namespace
