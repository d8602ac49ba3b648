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
#include "content/localized_texts.h"
#include "economy/discount.h"
#include "economy/kelto_progress.h"
#include "economy/upgrade.h"
#include "engine/core/object.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu_test_support.h"
#include "screens/briefing_menu.h"
#include "screens/hot_deal_menu.h"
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

// After a first win the map walks the avatar from the won level to the next: the won level's
// stars come one by one, the next button opens in the last quarter, and the next level's
// briefing opens at the end; a walk into a location still shut stops early and opens nothing.
struct WalkCase {
  const char* name;
  int wonTo;
  int points;
  bool briefing;   // the walk ends in the next level's briefing
  int walkFrames;  // frames the walk lasts (2.75 s, or 27.5 % of it towards a shut location)
};

TEST_F(LevelMap, TheWalkAfterAFirstWin) {
  const WalkCase cases[] = {
      {"level 5 won", 4, kThreeStars, true, 165},
      {"first location won without the stars for the next", 29, kNoStar, false, 45},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    Win(0, c.wonTo, c.points);
    LevelSelectMenu::needMove = true;
    LevelSelectMenu& map = LevelSelectMenu::Build(canvas());
    BriefingMenu& briefing = BriefingMenu::Build(canvas());
    map.briefingMenu = &briefing;
    map.SetActive(true);
    EXPECT_GT(map._time, 0);
    EXPECT_TRUE(LevelSelectMenu::needMove);
    const int won = c.wonTo;
    if (c.briefing) {
      EXPECT_EQ(0, map.buttons[static_cast<size_t>(won)]->starCount());  // stars come back
      EXPECT_EQ(-1, map.buttons[static_cast<size_t>(won + 1)]->starCount());
    }
    host.RunFrames(c.walkFrames - 10);
    EXPECT_GT(map._time, 0);
    EXPECT_TRUE(map.lockInput->activeSelf());
    host.RunFrames(12);
    EXPECT_EQ(0, map._time);
    EXPECT_FALSE(LevelSelectMenu::needMove);
    EXPECT_FALSE(map.lockInput->activeSelf());
    EXPECT_EQ(c.briefing, briefing.object().activeSelf());
    if (c.briefing) {
      EXPECT_EQ(3, map.buttons[static_cast<size_t>(won)]->starCount());
      EXPECT_EQ(0, map.buttons[static_cast<size_t>(won + 1)]->starCount());
    }
    briefing.SetActive(false);
    host.world().DestroyImmediate(briefing.object());
    host.world().DestroyImmediate(map.object());
  }
}

TEST(LevelMapWalk, StarsComeOneByOneAndTheAvatarHopsFromButtonToButton) {
  const struct {
    float time;
    int stars;
  } stars[] = {{1, 0}, {0.75f, 1}, {0.55f, 2}, {0.35f, 3}, {0.1f, 3}};
  for (const auto& c : stars) EXPECT_EQ(c.stars, LevelSelectMenu::WalkStars(3, c.time)) << c.time;
  EXPECT_EQ(1, LevelSelectMenu::WalkStars(1, 0));
  const engine::Vec2 a{0, 0}, b{200, 100};
  EXPECT_EQ(a, LevelSelectMenu::WalkPoint(a, b, 0));
  const engine::Vec2 end = LevelSelectMenu::WalkPoint(a, b, 1);
  EXPECT_NEAR(b.x, end.x, 1e-3f);
  EXPECT_NEAR(b.y, end.y, 1e-3f);
  const engine::Vec2 mid = LevelSelectMenu::WalkPoint(a, b, 0.5f);
  EXPECT_NEAR(100, mid.x, 1e-3f);
  EXPECT_GT(mid.y, 50);  // the hop
}

// At most one novelty flag: on the first level from the current one on that brings something
// new and was neither won nor played; it moves on once that level is won.
TEST_F(LevelMap, OneNoveltyFlagOnTheNextLevelThatBringsSomethingNew) {
  Forget();
  const int first = LevelSelectMenu::NoveltyLevel(0);
  ASSERT_GE(first, 0);
  EXPECT_FALSE(LevelSelectMenu::NoveltyIcon(first).empty());
  for (int k = 0; k < first; ++k) EXPECT_TRUE(LevelSelectMenu::NoveltyIcon(k).empty()) << k;
  {
    LevelSelectMenu& map = Map();
    ASSERT_TRUE(map.flag->activeSelf());
    EXPECT_EQ(map.buttons[static_cast<size_t>(first)]->object().parent(), map.flag->parent());
    EXPECT_EQ(LevelSelectMenu::NoveltyIcon(first), map.flagIcon->sprite);
    host.world().DestroyImmediate(map.object());
  }
  Win(0, first, kThreeStars);
  const int next = LevelSelectMenu::NoveltyLevel(first + 1);
  EXPECT_GT(next, first);
  EXPECT_EQ(next, LevelSelectMenu::NoveltyLevel(0));
}

// Each boss kind's avatar stands on its next boss level not yet won; a boss just beaten walks
// on to its next level with the player's avatar, or vanishes when it has none.
TEST_F(LevelMap, BossAvatarsStandOnTheirNextBossLevels) {
  Forget();
  {
    LevelSelectMenu& map = Map();
    for (size_t k = 0; k < map.bossAvatars.size(); ++k) {
      const int j = LevelSelectMenu::NextBossLevel(LevelSelectMenu::kBossKinds[k], 0);
      SCOPED_TRACE(k);
      EXPECT_EQ(j >= 0 && j < LevelSelectMenu::kLevelCount, map.bossAvatars[k]->activeSelf());
      if (j >= 0 && j < LevelSelectMenu::kLevelCount) {
        EXPECT_EQ(map.buttons[static_cast<size_t>(j)]->object().parent(),
                  map.bossAvatars[k]->parent());
      }
    }
    host.world().DestroyImmediate(map.object());
  }
  // The first boss level of the first kind is won for the first time: its avatar moves on.
  const BOSS_TYPE kind = LevelSelectMenu::kBossKinds[0];
  const int first = LevelSelectMenu::NextBossLevel(kind, 0);
  ASSERT_GE(first, 0);
  ASSERT_LE(first, 28);
  Win(0, first, kThreeStars);
  LevelSelectMenu::needMove = true;
  LevelSelectMenu& map = Map();
  ASSERT_EQ(map.bossAvatars[0].get(), map._bossMove.get());
  EXPECT_EQ(LevelSelectMenu::NextBossLevel(kind, first + 1), map._bossMoveTo);
  host.RunFrames(170);
  EXPECT_EQ(map._bossMoveTo >= 0, map.bossAvatars[0]->activeSelf());
  if (map._bossMoveTo >= 0) {
    EXPECT_EQ(map.buttons[static_cast<size_t>(map._bossMoveTo)]->object().parent(),
              map.bossAvatars[0]->parent());
  }
}

// The map's hot-deal icons follow the list of current deals, one per deal (two at most), each
// with the picture of its deal's kind; a deal made since the map last showed starts as the map
// opens and its popup comes up at once when no walk is due (a walk shows it at its end).
TEST_F(LevelMap, DealIconsFollowTheDealsAndANewDealOpensItsPopup) {
  Forget();
  Discount::Unload();
  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 1);  // the partial deal's fighter, one level short
  const engine::Ticks hour = engine::kTicksPerHour;
  // Not started yet: the expiry field holds the duration.
  engine::Prefs().SetString(Discount::KEY, "COINS;COINS,POT;" + std::to_string(2 * hour) +
                                               ";False;True|PARTIAL;PLANT_2,TOMATO;" +
                                               std::to_string(3 * hour) + ";False;True");
  HotDealMenu& popup = HotDealMenu::Build(canvas());
  LevelSelectMenu& map = LevelSelectMenu::Build(canvas());
  map.hotDealMenu = &popup;
  map.SetActive(true);
  ASSERT_EQ(2u, Discount::list().size());
  EXPECT_TRUE(Discount::list()[1].started());
  EXPECT_FALSE(Discount::isNew());
  EXPECT_EQ(&popup, BaseMenu::activePopupMenu());
  EXPECT_EQ(Discount::prices()[static_cast<size_t>(Discount::TYPE::PARTIAL)], popup.price->text);
  const char* icons[] = {"deal_icon_coins", "deal_icon_partial"};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(map.buttonIcons[i]->object().parent()->activeSelf()) << i;
    EXPECT_EQ(icons[i], map.buttonIcons[i]->sprite) << i;
    EXPECT_NE(nullptr, PictureCatalogue::Find(icons[i])) << icons[i];
  }
  popup.ClickBackButton();
  // One deal used: one icon left, the coin deal's.
  Discount::Use(1);
  EXPECT_TRUE(map.buttonIcons[0]->object().parent()->activeSelf());
  EXPECT_FALSE(map.buttonIcons[1]->object().parent()->activeSelf());
  map.OpenHotDeal(0);
  EXPECT_EQ(&popup, BaseMenu::activePopupMenu());
  EXPECT_EQ(LocalizedTexts::GetValue(TEXT_ID::HOT_DEALS_MONEY_2), popup.slots[0].description->text);
  popup.ClickBackButton();
  host.world().DestroyImmediate(map.object());
  host.world().DestroyImmediate(popup.object());
  Discount::Unload();
}
