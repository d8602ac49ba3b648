#include <vector>

#include "economy_fixture.h"

namespace {

struct Attempt {
  int levelId;
  bool win;
  int bags;        // fertilizer hits in the attempt
  int difficulty;  // the decision made before it
};

// Plays the attempts as the battle controller drives the store: decide, play, record.
void Play(const std::vector<Attempt>& attempts) {
  for (const Attempt& a : attempts) {
    Kelto_Progress::SetPlayed(a.levelId / 30, a.levelId % 30);
    Kelto_Progress::CalculateComplexity(a.levelId);
    EXPECT_EQ(Kelto_Progress::complexity(a.levelId), a.difficulty)
        << "level " << a.levelId << (a.win ? " won" : " lost");
    if (a.win) Kelto_Progress::AddPoints(a.levelId, 20000);
    Kelto_Progress::SaveComplexityStatistic(a.levelId, a.win, a.bags);
  }
}

struct Sequence {
  const char* name;
  int startDifficulty;
  std::vector<Attempt> attempts;
};

class DifficultyTest : public EconomyTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(DifficultyTest, DecisionsOverASequenceOfLevels) {
  prefs().SetInt("kelto_complexity", GetParam().startDifficulty);
  Play(GetParam().attempts);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DifficultyTest,
    ::testing::Values(
        Sequence{"two_clean_wins_raise", 0, {{8, true, 1, 0}, {9, true, 1, 0}, {10, true, 0, 1}}},
        Sequence{"too_many_hits_cannot_go_below_zero",
                 0,
                 {{8, true, 2, 0}, {9, true, 1, 0}, {10, true, 0, 0}}},
        Sequence{"too_many_hits_lower", 1, {{8, true, 2, 1}, {9, true, 1, 1}, {10, true, 0, 0}}},
        Sequence{"below_level_ten_keeps_the_stored_value",
                 1,
                 {{3, true, 0, 1}, {8, true, 0, 1}, {9, true, 0, 1}}},
        Sequence{"a_won_level_keeps_the_stored_value",
                 1,
                 {{8, true, 0, 1}, {9, true, 0, 1}, {10, true, 0, 2}, {10, true, 6, 2}}},
        // After two and after four losses the difficulty drops; the other retries keep it.
        Sequence{"retries_of_a_hard_level",
                 2,
                 {{8, true, 0, 2},
                  {9, true, 0, 2},
                  {10, false, 0, 2},
                  {10, false, 0, 2},
                  {10, false, 0, 1},
                  {10, false, 0, 1},
                  {10, false, 0, 0},
                  {10, false, 0, 0},
                  {10, true, 0, 0}}},
        Sequence{"two_is_never_raised", 2, {{8, true, 0, 2}, {9, true, 0, 2}, {10, true, 0, 2}}},
        // A loss on the previous level blocks the raise.
        Sequence{"a_lost_previous_level_blocks_the_raise",
                 0,
                 {{8, true, 0, 0}, {9, false, 0, 0}, {9, true, 0, 0}, {10, true, 0, 0}}},
        // Level 12 is ignored: its enemies play at 0 while its decision is still stored.
        Sequence{"ignored_level_plays_at_zero",
                 0,
                 {{10, true, 0, 1}, {11, true, 0, 2}, {12, true, 0, 0}, {14, true, 0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

using DifficultyStoreTest = EconomyTest;

TEST_F(DifficultyStoreTest, LookBackSkipsTheIgnoredLevels) {
  // Level 14 looks back to 11 and 10; the losses on 13 and 12 do not count.
  prefs().SetInt("kelto_0_13_lose", 1);
  prefs().SetInt("kelto_0_12_lose", 1);
  prefs().SetInt("kelto_0_11_bags", 1);
  prefs().SetInt("kelto_0_10_bags", 1);
  Kelto_Progress::CalculateComplexity(14);
  EXPECT_EQ(Kelto_Progress::complexity(14), 1);
  // Three hits on the two counted levels are too many for the first location.
  prefs().SetInt("kelto_0_10_bags", 2);
  prefs().SetInt("kelto_complexity", 1);
  Kelto_Progress::CalculateComplexity(14);
  EXPECT_EQ(Kelto_Progress::complexity(14), 0);
}

TEST_F(DifficultyStoreTest, AnIgnoredLevelStillStoresItsDecision) {
  Play({{10, true, 0, 1}, {11, true, 0, 2}, {12, false, 0, 0}});
  EXPECT_EQ(prefs().GetInt("kelto_complexity"), 2);
  EXPECT_EQ(prefs().GetInt("kelto_0_12_lose"), 1);
}

TEST_F(DifficultyStoreTest, LevelEndsWriteLossesHitsAndTheDifficulty) {
  Play({{39, false, 3, 1}, {39, false, 1, 1}, {39, true, 4, 0}});
  EXPECT_EQ(prefs().GetInt("kelto_1_09_lose"), 2);
  EXPECT_EQ(prefs().GetInt("kelto_1_09_bags"), 4);
  EXPECT_TRUE(prefs().HasKey("kelto_complexity"));
}

TEST_F(DifficultyStoreTest, AStoredValueOutsideTheRangeIsClamped) {
  prefs().SetInt("kelto_complexity", 7);
  Kelto_Progress::CalculateComplexity(3);
  EXPECT_EQ(Kelto_Progress::complexity(3), 2);
  EXPECT_TRUE(host.log().Contains("\"kelto_complexity\" dropped"));
}

}  // namespace
