// The campaign's level files against what the rest of the game asks of each level: the fighters
// met on their mission levels and absent before them, the bosses and cages on their ids, the
// tutorials that need enough walkers, the briefings' mechanics on the levels that promise them,
// and, over the whole campaign, every enemy kind, boss and bonus met somewhere. Whether each
// level is won by the bot and lost idle is the level test's part (scripts/prove-levels).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/all_levels.h"
#include "battle/game_level.h"

namespace {

constexpr int kCampaignLevels = 90;

// Every level file of the campaign (ids 0-89) and the intro (-31), read once; a missing file is
// left out (and the fixture's count fails).
const std::map<int, GameLevel>& Campaign() {
  static const std::map<int, GameLevel> levels = [] {
    std::map<int, GameLevel> read;
    for (int id = -31; id < kCampaignLevels; id = id < 0 ? 0 : id + 1) {
      const std::string relative = AllLevels::StandardPathOf(id);
      std::ifstream in(std::string(MF_SOURCE_DATA_DIR) + "/" + relative);
      if (!in) continue;
      std::stringstream text;
      text << in.rdbuf();
      auto parsed = GameLevel::Parse(text.str(), relative);
      if (auto* level = std::get_if<GameLevel>(&parsed)) {
        read.emplace(id, std::move(*level));
      } else {
        ADD_FAILURE() << std::get<DataError>(parsed).ToString();
      }
    }
    return read;
  }();
  return levels;
}

const GameLevel* Level(int id) {
  auto it = Campaign().find(id);
  return it == Campaign().end() ? nullptr : &it->second;
}

bool Fields(const GameLevel& level, PLANT_TYPE fighter) {
  return std::find(level.plants.begin(), level.plants.end(), fighter) != level.plants.end();
}

int Count(const std::vector<EnemyAppearance>& list, ENEMY_TYPE kind) {
  return static_cast<int>(std::count_if(
      list.begin(), list.end(), [kind](const EnemyAppearance& e) { return e.enemyType == kind; }));
}

// The appearances of a kind in both lists.
int Count(const GameLevel& level, ENEMY_TYPE kind) {
  return Count(level.enemyAppearances, kind) + Count(level.enemyLoopAppearances, kind);
}

bool Brings(const GameLevel& level, std::initializer_list<ENEMY_TYPE> kinds) {
  for (ENEMY_TYPE kind : kinds)
    if (Count(level, kind) > 0) return true;
  return false;
}

class CampaignLevelsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Campaign().size(), static_cast<size_t>(kCampaignLevels + 1))
        << "the campaign is the intro and levels 0-89, each in its file";
  }
};

TEST_F(CampaignLevelsTest, EachFighterIsMetOnItsMissionLevelAndNotBefore) {
  const struct {
    PLANT_TYPE fighter;
    int mission;
  } fighters[] = {{PLANT_TYPE::SUNFLOWER_AG, 0}, {PLANT_TYPE::TOMATO, 2},
                  {PLANT_TYPE::PUMPKIN, 6},      {PLANT_TYPE::PEAS, 31},
                  {PLANT_TYPE::CUCUMBER, 35},    {PLANT_TYPE::CORN, 38},
                  {PLANT_TYPE::PEPPER, 61}};
  for (const auto& [id, level] : Campaign()) {
    if (id < 0) continue;
    SCOPED_TRACE("level " + std::to_string(id));
    EXPECT_FALSE(Fields(level, PLANT_TYPE::EGGPLANT)) << "the eggplant has no weapon";
    EXPECT_NE(level.plants[0], PLANT_TYPE::NONE) << "a level needs a fighter";
    for (const auto& f : fighters) {
      if (id < f.mission) {
        EXPECT_FALSE(Fields(level, f.fighter)) << EnumName(f.fighter);
      }
      if (id == f.mission) {
        EXPECT_TRUE(Fields(level, f.fighter)) << EnumName(f.fighter);
      }
    }
  }
  // The first cage is opened by the sunflower alone; the temporary upgrades need their fighter.
  EXPECT_EQ(Level(1)->plants,
            (std::array{PLANT_TYPE::SUNFLOWER_AG, PLANT_TYPE::NONE, PLANT_TYPE::NONE}));
  EXPECT_TRUE(Fields(*Level(4), PLANT_TYPE::SUNFLOWER_AG));
  EXPECT_TRUE(Fields(*Level(27), PLANT_TYPE::SUNFLOWER_AG));
  EXPECT_TRUE(Fields(*Level(38), PLANT_TYPE::CUCUMBER));
  EXPECT_TRUE(Fields(*Level(75), PLANT_TYPE::CORN));
}

TEST_F(CampaignLevelsTest, BossesAndCagesStandOnTheirLevels) {
  const std::map<int, BOSS_TYPE> bosses = {
      {-31, BOSS_TYPE::KING},       {1, BOSS_TYPE::TOMATO},       {5, BOSS_TYPE::PUMPKIN},
      {9, BOSS_TYPE::DEFAULT},      {17, BOSS_TYPE::EGGPLANT},    {19, BOSS_TYPE::DEFAULT},
      {29, BOSS_TYPE::DEFAULT},     {30, BOSS_TYPE::PEAS},        {34, BOSS_TYPE::CUCUMBER},
      {37, BOSS_TYPE::CORN},        {39, BOSS_TYPE::DRACULA},     {49, BOSS_TYPE::DRACULA},
      {59, BOSS_TYPE::DRACULA},     {60, BOSS_TYPE::PEPPER},      {64, BOSS_TYPE::FROGGY},
      {69, BOSS_TYPE::ZOMBOPOLEON}, {74, BOSS_TYPE::DYSON},       {79, BOSS_TYPE::ZOMBOPOLEON},
      {84, BOSS_TYPE::DYSON},       {89, BOSS_TYPE::ZOMBOPOLEON},
  };
  for (const auto& [id, level] : Campaign()) {
    SCOPED_TRACE("level " + std::to_string(id));
    auto it = bosses.find(id);
    if (it != bosses.end()) {
      EXPECT_EQ(level.bossType, it->second);
    } else {
      EXPECT_TRUE(level.bossType == BOSS_TYPE::NONE || level.bossType == BOSS_TYPE::SECRET)
          << "no boss of the schedule off its levels: " << EnumName(level.bossType);
    }
    // A boss standing on the field counts as a living enemy: a hold for the field to clear
    // would stall the list until the boss fell. The walking boss comes after the list.
    if (level.bossType != BOSS_TYPE::NONE && level.bossType != BOSS_TYPE::DYSON) {
      for (const auto* list : {&level.enemyAppearances, &level.enemyLoopAppearances})
        for (const EnemyAppearance& e : *list)
          EXPECT_FALSE(e.waitForDeath) << "a hold for the field to clear under a standing boss";
    }
  }
  // Only carrot bombs hurt Dracula: ten bring its health down, and the loop list keeps bringing
  // them.
  for (int id : {39, 49, 59}) {
    SCOPED_TRACE("level " + std::to_string(id));
    EXPECT_GE(Count(*Level(id), ENEMY_TYPE::CARROT_BOMB), 10);
    EXPECT_GE(Count(Level(id)->enemyLoopAppearances, ENEMY_TYPE::CARROT_BOMB), 1);
  }
}

TEST_F(CampaignLevelsTest, TutorialsAndHintsFindWhatTheyNeed) {
  // The untouchable and airstrike tutorials come at the 32nd and the 22nd walker of the list
  // (markers not counted): a shorter list would leave the power-up locked for good.
  auto listed = [](int id) {
    const auto& list = Level(id)->enemyAppearances;
    return static_cast<int>(list.size()) - Count(list, ENEMY_TYPE::WAVE);
  };
  EXPECT_GE(listed(12), 32);
  EXPECT_GE(listed(23), 22);
  EXPECT_GT(Count(*Level(3), ENEMY_TYPE::CARROT), 0);
  EXPECT_GT(Level(3)->carrotKillCount, 0);
  EXPECT_GT(Count(*Level(11), ENEMY_TYPE::KAMIKAZE), 0);
  EXPECT_GT(Count(*Level(13), ENEMY_TYPE::KAMIKAZE), 0);
  EXPECT_GT(Count(*Level(19), ENEMY_TYPE::RED_BARON), 0);
  EXPECT_GT(Count(*Level(41), ENEMY_TYPE::PYROTECHNIST), 0);
  EXPECT_GT(Count(*Level(68), ENEMY_TYPE::STURDY_FELLOW), 0);
  const BonusChanses& drops = Level(18)->bonusChanses;
  EXPECT_GT(drops.maxTime, 0);
  EXPECT_GT(drops.total(), 0);
  EXPECT_GT(Level(63)->bonusChanses.earthquake, 0);
  EXPECT_GT(Level(63)->bonusChanses.maxTime, 0);
  EXPECT_GT(Level(65)->frogParameter.frogCount, 0);
  EXPECT_GT(Level(65)->frogParameter.frogMaxTime, 0);
}

TEST_F(CampaignLevelsTest, BriefingsGetTheirMechanic) {
  const struct {
    const char* briefing;
    std::vector<int> ids;
    bool (*holds)(const GameLevel&);
  } briefings[] = {
      {"bodyguard",
       {3, 10, 14, 22, 32, 47, 81},
       [](const GameLevel& l) {
         return Count(l, ENEMY_TYPE::CARROT) > 0 && l.carrotKillCount > 0;
       }},
      {"sabotage",
       {13, 20, 24, 28, 62, 72},
       [](const GameLevel& l) { return Count(l, ENEMY_TYPE::KAMIKAZE) > 0; }},
      {"air threat",
       {7, 12, 16, 26, 42, 86},
       [](const GameLevel& l) {
         const GoodPilotParameter& p = l.goodPilotParameter;
         return p.pilotMaxTime > 0 || p.baronMaxTime > 0;
       }},
      {"haze", {40, 43, 51, 55, 66, 73, 77}, [](const GameLevel& l) { return l.fog != 0; }},
      {"super weapon",
       {36, 45, 53, 57, 67, 87},
       [](const GameLevel& l) {
         return Brings(l, {ENEMY_TYPE::CARROT_BOMBER_COIN, ENEMY_TYPE::CARROT_BOMBER_GADGET});
       }},
  };
  for (const auto& b : briefings) {
    for (int id : b.ids) EXPECT_TRUE(b.holds(*Level(id))) << b.briefing << " on level " << id;
  }
  // Carrots belong to the escort levels; a crate is shot by the fighter it shows.
  const std::map<ENEMY_TYPE, PLANT_TYPE> boxes = {
      {ENEMY_TYPE::BOX_PEPPER, PLANT_TYPE::PEPPER},
      {ENEMY_TYPE::BOX_CUCUMBER, PLANT_TYPE::CUCUMBER},
      {ENEMY_TYPE::BOX_TOMATO, PLANT_TYPE::TOMATO},
      {ENEMY_TYPE::BOX_SUNFLOWER, PLANT_TYPE::SUNFLOWER_AG},
      {ENEMY_TYPE::BOX_PEAS, PLANT_TYPE::PEAS},
      {ENEMY_TYPE::BOX_CORN, PLANT_TYPE::CORN}};
  for (const auto& [id, level] : Campaign()) {
    SCOPED_TRACE("level " + std::to_string(id));
    if (Count(level, ENEMY_TYPE::CARROT) > 0) {
      EXPECT_GT(level.carrotKillCount, 0);
    }
    for (const auto& [box, fighter] : boxes)
      if (Count(level, box) > 0) {
        EXPECT_TRUE(Fields(level, fighter)) << EnumName(box);
      }
  }
}

TEST_F(CampaignLevelsTest, EveryEnemyBossAndBonusIsMetSomewhere) {
  std::set<ENEMY_TYPE> kinds;
  std::set<BOSS_TYPE> bosses;
  std::set<BONUS_TYPE> bonuses;
  bool fog = false, frogs = false, alliedPilots = false, alliedBarons = false;
  for (const auto& [id, level] : Campaign()) {
    for (const auto* list : {&level.enemyAppearances, &level.enemyLoopAppearances})
      for (const EnemyAppearance& e : *list) kinds.insert(e.enemyType);
    bosses.insert(level.bossType);
    for (int b = static_cast<int>(BONUS_TYPE::AEROBOMB); b < static_cast<int>(BONUS_TYPE::TOTAL);
         ++b)
      if (level.bonusChanses.maxTime > 0 && level.bonusChanses.Item(static_cast<BONUS_TYPE>(b)) > 0)
        bonuses.insert(static_cast<BONUS_TYPE>(b));
    alliedPilots = alliedPilots || level.goodPilotParameter.pilotMaxTime > 0;
    alliedBarons = alliedBarons || level.goodPilotParameter.baronMaxTime > 0;
    fog = fog || level.fog != 0;
    frogs = frogs || level.frogParameter.frogCount > 0;
  }
  for (int k = static_cast<int>(ENEMY_TYPE::INFANTRY);
       k <= static_cast<int>(ENEMY_TYPE::CARROT_BOMBER_GADGET); ++k) {
    const auto kind = static_cast<ENEMY_TYPE>(k);
    // Our own pilots fly in by the allied-pilot section, not from the lists.
    if (EnumName(kind).empty() || kind == ENEMY_TYPE::PILOT_GOOD ||
        kind == ENEMY_TYPE::RED_BARON_GOOD)
      continue;
    EXPECT_TRUE(kinds.count(kind)) << "no level brings " << EnumName(kind);
  }
  // SECRET, the secret boxes, is no boss of its own: a carrot bomber brings them to the walking
  // boss's levels.
  for (int b = static_cast<int>(BOSS_TYPE::DEFAULT); b <= static_cast<int>(BOSS_TYPE::DRACULA); ++b)
    EXPECT_TRUE(bosses.count(static_cast<BOSS_TYPE>(b)))
        << "no level has the boss " << EnumName(static_cast<BOSS_TYPE>(b));
  for (int b = static_cast<int>(BONUS_TYPE::AEROBOMB); b < static_cast<int>(BONUS_TYPE::TOTAL); ++b)
    EXPECT_TRUE(bonuses.count(static_cast<BONUS_TYPE>(b)))
        << "no level drops " << EnumName(static_cast<BONUS_TYPE>(b));
  EXPECT_TRUE(alliedPilots && alliedBarons) << "our pilots and our red baron fly somewhere";
  EXPECT_TRUE(fog);
  EXPECT_TRUE(frogs);
}

}  // namespace
