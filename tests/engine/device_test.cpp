/*
 * Pins down the behaviour of the engine's random sources, clocks and install id through their
 * public calls. The Random tests share one global generator, so each seeds it with InitState
 * before drawing. The clock test swaps the current clock for a fake and puts the real one back at
 * the end. The install id tests point the persistent data path into a scratch folder, then compare
 * the id returned, the file written and the lines logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/device/device_id.h"
#include "engine/device/random.h"
#include "engine/storage/paths.h"
#include "scratch_folder.h"

namespace engine {
namespace {

TEST(Random, ValueStaysInsideZeroToOneInclusive) {
  Random::InitState(1234);
  // Each starts at the opposite end, so the first draw replaces both: a first draw of 0.4 makes
  // lowest and highest 0.4.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200000; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // An even spread puts about 200 of the 200000 draws below 0.001 and as many above 0.999, so a
  // miss means the ends are not being reached.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST(Random, SameSeedSameSequence) {
  // Mixes the three kinds of draw, so a replay has to match across value(), the integer Range and
  // the float Range in the same order.
  auto draw = [] {
    std::vector<float> seq;
    for (int i = 0; i < 50; ++i) {
      seq.push_back(Random::value());
      seq.push_back(static_cast<float>(Random::Range(-100, 100)));
      seq.push_back(Random::Range(2.0f, 3.0f));
    }
    return seq;
  };
  Random::InitState(42);
  EXPECT_EQ(Random::Seed(), 42u);
  const auto first = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), first);
  Random::InitState(43);
  EXPECT_NE(draw(), first);
}

TEST(Random, RangesKeepTheirBounds) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves out its upper bound, so only 3 to 6 can come up; the float range
    // below may return its upper bound.
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
    float f = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    // The widest pair of bounds: their distance, 4294967295, does not fit in an int, so a span
    // worked out in int would overflow.
    int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // A reversed integer range gives its first argument, as an empty one does, while a reversed
  // float range still gives a value between the two bounds.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
  float reversed = Random::Range(3.0f, 1.0f);
  EXPECT_GE(reversed, 1.0f);
  EXPECT_LE(reversed, 3.0f);
}

TEST(Random, IndexForDrawNeverPassesTheEnd) {
  struct Case {
    float draw;
    int count;
    int index;
  };
  // The index is the draw scaled by the count and held to the last element: 0.5 of 4 gives 2,
  // while 1.0 of 5 would give 5 and must become 4. A count of zero or less gives 0.
  for (const Case& c : std::vector<Case>{{0.0f, 5, 0},
                                         {0.5f, 4, 2},
                                         {0.99999994f, 5, 4},
                                         {1.0f, 5, 4},
                                         {1.0f, 1, 0},
                                         {1.0f, 16777216, 16777215},
                                         {0.3f, 0, 0},
                                         {0.3f, -2, 0}}) {
    EXPECT_EQ(IndexForDraw(c.draw, c.count), c.index) << c.draw << " of " << c.count;
  }
  Random::InitState(9);
  for (int i = 0; i < 1000; ++i) {
    int index = RandomIndex(3);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
  }
}

TEST(SystemRandom, SeededSequencesRepeatAndKeepTheirBounds) {
  SystemRandom a(2024), b(2024), c(2025);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 20; ++i) {
    fromA.push_back(a.Next());
    fromB.push_back(b.Next());
    fromC.push_back(c.Next());
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);

  SystemRandom r(1);
  for (int i = 0; i < 2000; ++i) {
    int n = r.Next();
    ASSERT_GE(n, 0);
    ASSERT_LT(n, INT_MAX);
    int m = r.Next(10);
    ASSERT_GE(m, 0);
    ASSERT_LT(m, 10);
    int k = r.Next(-3, 3);
    ASSERT_GE(k, -3);
    ASSERT_LT(k, 3);
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  // An empty or negative limit gives 0, and an empty or reversed range gives its first argument.
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(-5), 0);
  EXPECT_EQ(r.Next(8, 8), 8);
  EXPECT_EQ(r.Next(8, 1), 8);
}

TEST(SystemRandom, DefaultSeedFollowsTheSharedSource) {
  Random::InitState(5);
  SystemRandom a;
  // Seeding again puts the shared source back where it was when a was built, so b has to start
  // from the same seed.
  Random::InitState(5);
  SystemRandom b;
  EXPECT_EQ(a.Next(), b.Next());
}

TEST(Clock, RealClockIsAfter2020AndLocalIsWithinADay) {
  const Ticks start2020 = kUnixEpochTicks + 1'577'836'800LL * kTicksPerSecond;
  RealClock clock;
  EXPECT_GT(clock.UtcNow(), start2020);
  const Ticks offset = clock.LocalNow() - clock.UtcNow();
  // Civil time zones reach 14 hours from UTC; the spare hour also absorbs the moment that passes
  // between the two readings.
  EXPECT_LE(std::abs(offset), 15 * kTicksPerHour);
}

TEST(Clock, CurrentClockCanBeReplacedAndRestored) {
  FakeClock fake;
  fake.SetLocalOffset(-2 * kTicksPerHour);
  SetClock(&fake);
  EXPECT_EQ(&CurrentClock(), &fake);
  const Ticks start = CurrentClock().UtcNow();
  fake.AdvanceSeconds(1.5);
  // There are ten million ticks in a second, so 1.5 seconds is 15,000,000 ticks.
  EXPECT_EQ(CurrentClock().UtcNow(), start + 15'000'000);
  EXPECT_EQ(CurrentClock().LocalNow(), CurrentClock().UtcNow() - 2 * kTicksPerHour);
  // Null brings back the real clock. It has to happen before fake leaves scope, because the
  // current clock is that very object and not a copy.
  SetClock(nullptr);
  EXPECT_NE(dynamic_cast<const RealClock*>(&CurrentClock()), nullptr);
}

// Accepts exactly 32 lower-case hex digits; capitals and a trailing newline are refused.
bool IsInstallId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(InstallId, IsStableAcrossCallsAndRestarts) {
  ScratchFolder folder;
  SetPersistentDataPath(folder.path());
  LogCapture log;
  const std::string id = InstallId();
  EXPECT_TRUE(IsInstallId(id)) << id;
  EXPECT_EQ(InstallId(), id);
  EXPECT_EQ(ReadBytes(folder / "install_id"), id + "\n");
  // Plays the part of a restart: the next call has to find the same id again from the file.
  ForgetInstallId();
  EXPECT_EQ(InstallId(), id);
  EXPECT_TRUE(log.lines().empty());
}

TEST(InstallId, DamagedFileIsReplacedWithANewId) {
  // In turn: empty, too short, the right length with a letter outside hex, and capitals where
  // lower case is required.
  for (const std::string damaged :
       {"", "0123", "0123456789abcdef0123456789abcdeZ", "0123456789ABCDEF0123456789ABCDEF"}) {
    SCOPED_TRACE(damaged);
    ScratchFolder folder;
    SetPersistentDataPath(folder.path());
    WriteBytes(folder / "install_id", damaged);
    ForgetInstallId();
    LogCapture log;
    const std::string id = InstallId();
    EXPECT_TRUE(IsInstallId(id)) << id;
    EXPECT_EQ(ReadBytes(folder / "install_id"), id + "\n");
    // The replacement is reported once, with the full path of the file.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains((folder / "install_id").string()));
    ForgetInstallId();
    EXPECT_EQ(InstallId(), id);
  }
}

TEST(InstallId, UnwritableFolderGivesAnIdForThisRun) {
  ScratchFolder folder;
  // A plain file stands where a parent folder is needed, so the data folder cannot be created
  // whatever rights the test runs with.
  WriteBytes(folder / "blocker", "a file, not a folder");
  SetPersistentDataPath(folder / "blocker" / "marrowfall");
  LogCapture log;
  const std::string id = InstallId();
  EXPECT_TRUE(IsInstallId(id)) << id;
  EXPECT_EQ(InstallId(), id);
  // Both calls together log one line, so the failure is not reported again each time the id is
  // asked for.
  EXPECT_EQ(log.Count("install id"), 1);
  EXPECT_TRUE(log.Contains("will not persist"));
}

}  // namespace
}  // namespace engine
