/*
 * Checks that preferences survive being written, damaged, blocked or cut short, and that data
 * paths resolve where they should. The file tests work on prefs.dat and its siblings: .tmp for a
 * save under way, .bak for the save before, .corrupt- and .obstacle- for what was moved aside.
 * They prepare the folder with raw bytes or an earlier save, open a FilePrefStore, which loads as
 * it is constructed, and compare values, load report, log and folder contents. Tests that install
 * a fake clock put the real one back once the stores have used it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>
#include <variant>

#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/storage/file_pref_store.h"
#include "engine/storage/paths.h"
#include "engine/storage/pref_store.h"
#include "engine/storage/put_aside.h"
#include "scratch_folder.h"

namespace engine {
namespace {

using Values = std::map<std::string, PrefStore::Value>;

// Equality that tells floats apart by their bits (so -0 and NaN round trips count).
void ExpectSameValues(const Values& expected, const Values& actual) {
  // With equal sizes, finding each expected key below also proves that there is no extra key in
  // the actual values.
  ASSERT_EQ(expected.size(), actual.size());
  for (const auto& [key, value] : expected) {
    auto it = actual.find(key);
    ASSERT_NE(it, actual.end()) << "missing key " << key;
    // The index is the stored type, so an int 1 and a float 1 count as different. It also
    // guarantees that the std::get below finds a float.
    ASSERT_EQ(value.index(), it->second.index()) << key;
    if (const float* f = std::get_if<float>(&value)) {
      float g = std::get<float>(it->second);
      EXPECT_EQ(0, std::memcmp(f, &g, sizeof g)) << key << ": " << *f << " vs " << g;
    } else {
      EXPECT_EQ(value, it->second) << key;
    }
  }
}

TEST(MemoryPrefStore, TypedReadsDefaultsAndDeletes) {
  MemoryPrefStore store;
  EXPECT_EQ(store.GetInt("coins", 7), 7);
  // Reading with a default must not create the key.
  EXPECT_FALSE(store.HasKey("coins"));

  store.SetInt("coins", 120);
  store.SetFloat("volume", 0.25f);
  store.SetString("name", "Ada");
  EXPECT_EQ(store.GetInt("coins"), 120);
  EXPECT_EQ(store.GetFloat("volume"), 0.25f);
  EXPECT_EQ(store.GetString("name"), "Ada");

  // A key read as another type answers the default, and keeps its value.
  EXPECT_EQ(store.GetFloat("coins", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("coins", "none"), "none");
  EXPECT_EQ(store.GetInt("name", 3), 3);
  EXPECT_EQ(store.GetInt("coins"), 120);

  // A set of another type replaces the value and its type.
  store.SetString("coins", "many");
  // The old int must not linger behind the string: a read as int now answers the default.
  EXPECT_EQ(store.GetInt("coins", -5), -5);
  EXPECT_EQ(store.GetString("coins"), "many");

  store.DeleteKey("coins");
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_TRUE(store.HasKey("name"));
  // Deleting a key that does not exist is allowed and does nothing.
  store.DeleteKey("never-set");
  store.DeleteAll();
  EXPECT_TRUE(store.values().empty());
  EXPECT_TRUE(store.Save());
}

TEST(Prefs, SetPrefsInstallsAStoreAndAnswersThePreviousOne) {
  Prefs().SetInt("a", 1);
  auto replaced = SetPrefs(std::make_unique<MemoryPrefStore>());
  ASSERT_NE(replaced, nullptr);
  // The caller now owns the earlier store with its values intact, so it could be installed again
  // later.
  EXPECT_EQ(replaced->GetInt("a"), 1);
  EXPECT_FALSE(Prefs().HasKey("a"));
  // Installing nothing leaves a usable empty store.
  SetPrefs(nullptr);
  Prefs().SetInt("b", 2);
  EXPECT_EQ(Prefs().GetInt("b"), 2);
}

TEST(FilePrefStore, RoundTripsAwkwardKeysStringsAndNumbers) {
  ScratchFolder folder;
  // Strings with a nul inside are built with an explicit length, since a plain literal would end
  // at the nul: "nul\0inside" is 3 + 1 + 6 = 10 bytes. Some entries are not valid UTF-8 and must
  // come back byte for byte, not repaired.
  const Values values = {
      {"", std::string("empty key")},
      {"line\nbreak", std::string("two\nlines\r\nand a tab\there")},
      {"key=with=equals", std::string("value=with=equals")},
      {"back\\slash \\n not an escape", std::string("\\t\\x41")},
      {"ключ 鍵 ☃ 🐸", std::string("ünïcødé 🐸 текст")},
      {std::string("nul\0inside", 10), std::string("\0\x01\x7f", 3)},
      {"raw \xff\xc0\x80 bytes", std::string("\xed\xa0\x80 surrogate, \xf4\x90 cut")},
      {"int_min", INT_MIN},
      {"int_max", INT_MAX},
      {"zero", 0},
      {"tenth", 0.1f},
      {"minus_zero", -0.0f},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"float_max", std::numeric_limits<float>::max()},
      {"float_lowest", std::numeric_limits<float>::lowest()},
      {"pi", 3.14159274f},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"not_a_number", std::numeric_limits<float>::quiet_NaN()},
      {"empty", std::string()},
  };
  const auto file = folder / "prefs.dat";
  {
    FilePrefStore store(file);
    EXPECT_EQ(store.loadReport().source, PrefLoadSource::NO_FILE);
    for (const auto& [key, value] : values) {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The type test runs at compile time, so just the matching setter is compiled for each
            // type. A plain if would not build, because a string cannot be passed to SetInt.
            if constexpr (std::is_same_v<T, int>) store.SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
          },
          value);
    }
    ASSERT_TRUE(store.Save());
  }
  // A second store on the same path starts with nothing in memory, so what it holds was read from
  // the disk.
  FilePrefStore reloaded(file);
  EXPECT_EQ(reloaded.loadReport().source, PrefLoadSource::MAIN);
  ExpectSameValues(values, reloaded.values());

  // One line per entry plus the header and the checksum: nothing raw leaks a line break.
  const std::string text = ReadBytes(file);
  // The 19 entries make 21 lines. An unescaped line break in a key or string would raise the
  // count.
  EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), values.size() + 2);
  EXPECT_EQ(text.find('\0'), std::string::npos);
}

// Saved twice: the file holds the second save, the backup the first.
const Values kFirstSave = {{"coins", 100}, {"name", std::string("first")}};
// Differs from the first save in both shared keys and has one key more, so a test can tell which
// save was loaded.
const Values kSecondSave = {{"coins", 250}, {"name", std::string("second")}, {"volume", 0.5f}};

// Leaves the second save in the file and the first in its backup. The values are repeated here by
// hand, so change them together with the two constants above. An ASSERT that fails in here ends
// this helper only, not the calling test.
void SaveTwice(const std::filesystem::path& file) {
  FilePrefStore store(file);
  store.SetInt("coins", 100);
  store.SetString("name", "first");
  ASSERT_TRUE(store.Save());
  store.SetInt("coins", 250);
  store.SetString("name", "second");
  store.SetFloat("volume", 0.5f);
  ASSERT_TRUE(store.Save());
}

// The bytes are remembered because the original is gone after the load, and the copy moved aside
// must still match them.
struct DamagedFile {
  std::filesystem::path original;  // the damaged file, before it was moved aside
  std::string bytes;               // what it held
};

// One way of harming a saved pair of files and what loading must make of it: where the values come
// from, what they are, and how many lines are logged.
struct DamageCase {
  const char* name;
  // Damages the files next to `file` and answers the damaged ones in the order they are met.
  std::function<std::vector<DamagedFile>(const std::filesystem::path& file)> damage;
  PrefLoadSource source;
  Values expected;
  // A load logs at most one line, even when two files had to be moved aside.
  int logLines;
};

// The += operator adds to the file name, giving prefs.dat.bak. The / operator would give a path
// inside prefs.dat instead.
std::filesystem::path Sibling(const std::filesystem::path& file, const char* suffix) {
  auto path = file;
  path += suffix;
  return path;
}

// Overwrites the file and answers the one-entry list that a damage case has to return.
std::vector<DamagedFile> Replace(const std::filesystem::path& file, const std::string& bytes) {
  WriteBytes(file, bytes);
  return {{file, bytes}};
}

// For each case: save twice, do the damage, load, compare, then save and load once more to show
// that the store has recovered.
TEST(FilePrefStore, DamagedFilesLoadTheLastGoodValuesAndAreMovedAside) {
  const std::vector<DamageCase> cases = {
      {"nothing saved yet",
       [](const auto&) { return std::vector<DamagedFile>{}; },
       PrefLoadSource::NO_FILE,
       {},
       0},
      {"zero-length file", [](const auto& f) { return Replace(f, ""); }, PrefLoadSource::BACKUP,
       kFirstSave, 1},
      {"file cut half-way",
       [](const auto& f) {
         std::string bytes = ReadBytes(f);
         return Replace(f, bytes.substr(0, bytes.size() / 2));
       },
       PrefLoadSource::BACKUP, kFirstSave, 1},
      {"garbage file",
       [](const auto& f) { return Replace(f, std::string("\x89PNG\0\xff junk", 11)); },
       PrefLoadSource::BACKUP, kFirstSave, 1},
      {"file far larger than any save",
       [](const auto& f) { return Replace(f, std::string(FilePrefStore::kMaxFileBytes + 1, 'i')); },
       PrefLoadSource::BACKUP, kFirstSave, 1},
      {"bad checksum",
       [](const auto& f) {
         // Swaps the coins value for another number of the same length, so the file keeps its size
         // and layout and the checksum has to reveal the change.
         std::string bytes = ReadBytes(f);
         bytes.replace(bytes.find("250"), 3, "999");
         return Replace(f, bytes);
       },
       PrefLoadSource::BACKUP, kFirstSave, 1},
      {"leftover temporary file",
       [](const auto& f) {
         // The leftover is a complete, well-formed save, yet it must not be adopted: the million
         // coins may not appear, and the main file wins.
         return Replace(Sibling(f, ".tmp"), FilePrefStore::Serialize({{"coins", 1000000}}));
       },
       PrefLoadSource::MAIN, kSecondSave, 1},
      {"missing file with a backup",
       [](const auto& f) {
         // Nothing is damaged here, so nothing is moved aside, but falling back to the backup is
         // still worth a log line.
         std::filesystem::remove(f);
         return std::vector<DamagedFile>{};
       },
       PrefLoadSource::BACKUP, kFirstSave, 1},
      {"file and backup both damaged",
       [](const auto& f) {
         // The file comes before the backup in this list because the report is compared entry by
         // entry in the order the files are met.
         auto damaged = Replace(f, "not prefs\n");
         damaged.push_back(Replace(Sibling(f, ".bak"), "").front());
         return damaged;
       },
       PrefLoadSource::DEFAULTS,
       {},
       1},
  };

  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = folder / "prefs.dat";
    // The case that expects no file starts from an empty folder.
    if (c.source != PrefLoadSource::NO_FILE) SaveTwice(file);
    const std::vector<DamagedFile> damaged = c.damage(file);

    // The capture starts after the saves and the damage, so the lines counted below come from the
    // load.
    LogCapture log;
    FilePrefStore store(file);
    const PrefLoadReport& report = store.loadReport();
    EXPECT_EQ(report.source, c.source);
    ExpectSameValues(c.expected, store.values());

    // Must stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(report.quarantined.size(), damaged.size());
    for (size_t i = 0; i < damaged.size(); ++i) {
      const auto& aside = report.quarantined[i];
      // The stamp is added to the full name, so a temporary file becomes prefs.dat.tmp.corrupt-
      // and the stamp.
      EXPECT_NE(
          aside.filename().string().find(damaged[i].original.filename().string() + ".corrupt-"),
          std::string::npos)
          << aside;
      EXPECT_EQ(ReadBytes(aside), damaged[i].bytes) << aside;
      // The damaged file is moved, not copied; otherwise the next load would meet it again.
      EXPECT_FALSE(std::filesystem::exists(damaged[i].original)) << damaged[i].original;
    }
    ASSERT_EQ(static_cast<int>(log.lines().size()), c.logLines);
    if (c.logLines > 0) {
      EXPECT_EQ(log.lines()[0], report.message);
      // With no damaged file, as when the main file is gone and the backup steps in, the message
      // names the main file.
      const auto named = damaged.empty() ? file : damaged[0].original;
      EXPECT_TRUE(log.Contains(named.string())) << log.lines()[0];
    }
    EXPECT_FALSE(std::filesystem::exists(Sibling(file, ".tmp")));

    // The next save makes a good file again, and it reads back as the file itself.
    store.SetInt("after", 1);
    ASSERT_TRUE(store.Save());
    FilePrefStore again(file);
    EXPECT_EQ(again.loadReport().source, PrefLoadSource::MAIN);
    EXPECT_EQ(again.GetInt("after"), 1);
    // One more than was loaded, for the key "after": a case that fell back to the first save has 2
    // + 1 = 3 values.
    EXPECT_EQ(again.values().size(), c.expected.size() + 1);
  }
}

TEST(FilePrefStore, QuarantinedFileIsStampedWithTheLocalTime) {
  FakeClock clock(kUnixEpochTicks + 1'700'000'000LL * kTicksPerSecond);  // 2023-11-14 22:13:20
  // One hour ahead of UTC turns 22:13:20 into 23:13:20, the time expected in the file name.
  clock.SetLocalOffset(kTicksPerHour);
  SetClock(&clock);
  ScratchFolder folder;
  const auto file = folder / "prefs.dat";
  WriteBytes(file, "garbage");
  // Already takes the name that the damaged file would get, so the store has to add -2 to keep
  // both.
  WriteBytes(Sibling(file, ".corrupt-20231114-231320"), "an earlier one");
  FilePrefStore store(file);
  // The clock is a local object, so it is uninstalled before the first ASSERT: a failure there
  // returns at once and would leave a pointer to a dead object.
  SetClock(nullptr);
  ASSERT_EQ(store.loadReport().quarantined.size(), 1u);
  EXPECT_EQ(store.loadReport().quarantined[0].filename(), "prefs.dat.corrupt-20231114-231320-2");
  EXPECT_EQ(ReadBytes(Sibling(file, ".corrupt-20231114-231320")), "an earlier one");
}

// One way to make saving impossible. The folder is prepared before the store is opened.
struct SaveFailureCase {
  const char* name;
  // Makes saving fail; answers the path of the store's file.
  std::function<std::filesystem::path(const std::filesystem::path& folder)> setUp;
};

TEST(FilePrefStore, FailedSaveKeepsTheOldFileAndTheValues) {
  const std::vector<SaveFailureCase> cases = {
      {"folder is a regular file",
       [](const auto& folder) {
         // A path that runs through a regular file cannot be created, so neither the temporary
         // file nor the save itself has a place to go.
         WriteBytes(folder / "blocker", "a file, not a folder");
         return folder / "blocker" / "prefs.dat";
       }},
      {"folder in place of the file",
       [](const auto& folder) {
         FilePrefStore first(folder / "prefs.dat");
         first.SetInt("coins", 10);
         EXPECT_TRUE(first.Save());
         // The good save survives only under the backup name, and a folder takes its place. A file
         // cannot be renamed over a folder, so the save fails, and that last good copy must still
         // be there afterwards.
         std::filesystem::rename(folder / "prefs.dat", folder / "prefs.dat.bak");
         std::filesystem::create_directory(folder / "prefs.dat");
         return folder / "prefs.dat";
       }},
  };
  for (const SaveFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = c.setUp(folder.path());
    // Maps each path under the folder to its bytes, or to "dir" for a folder. Comparing two
    // snapshots shows changed files as well as left-over or vanished ones.
    const auto snapshot = [&] {
      std::map<std::string, std::string> files;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "dir";
      }
      return files;
    };

    FilePrefStore store(file);
    // Taken after the store is opened, so anything the load did is part of the starting state and
    // only the save is judged.
    const auto before = snapshot();
    store.SetInt("coins", 20);
    store.SetString("name", "kept");
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.lastSaveFailed());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(file.string())) << log.lines()[0];
    // A failed save must also clean up after itself: a forgotten temporary file would show here.
    EXPECT_EQ(snapshot(), before);
    // The new values stay in memory, so the game goes on with them although the disk has the old
    // ones.
    EXPECT_EQ(store.GetInt("coins"), 20);
    EXPECT_EQ(store.GetString("name"), "kept");
  }
}

// Something other than a plain save file standing at a name the store needs, and how to put it
// there.
struct ObstacleCase {
  const char* name;
  const char* at;  // the suffix of the name it blocks
  // Puts the obstacle at `path`; `outside` is a file of the player's that a link points at.
  std::function<void(const std::filesystem::path& path, const std::filesystem::path& outside)>
      place;
};

// Whatever stands at the temporary or backup name is moved aside with a log line, and the save
// goes through; nothing it points at is touched.
TEST(FilePrefStore, AnObstacleAtTheTemporaryOrBackupNameIsMovedAside) {
  // The folder is not empty, so it could not be removed by a plain delete, and its content would
  // be lost by a recursive one.
  const auto folderAt = [](const auto& path, const auto&) {
    std::filesystem::create_directory(path);
    WriteBytes(path / "inside", "kept");
  };
  // Opening this name for writing would follow the link and overwrite the player's file.
  const auto linkAt = [](const auto& path, const auto& outside) {
    std::filesystem::create_symlink(outside, path);
  };
  // The target does not exist. std::filesystem::exists follows links and answers false here,
  // although the name is taken.
  const auto danglingAt = [](const auto& path, const auto& outside) {
    std::filesystem::create_symlink(outside.string() + ".gone", path);
  };
  const std::vector<ObstacleCase> cases = {
      {"folder at the temporary name", ".tmp", folderAt},
      {"link at the temporary name", ".tmp", linkAt},
      {"dangling link at the temporary name", ".tmp", danglingAt},
      {"folder at the backup name", ".bak", folderAt},
      {"link at the backup name", ".bak", linkAt},
  };
  for (const ObstacleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto file = folder / "prefs.dat";
    const auto outside = folder / "players-own.txt";
    WriteBytes(outside, "not a save");
    FilePrefStore store(file);
    store.SetInt("coins", 5);
    // One save comes first so that the next has something to back up. It makes no backup itself,
    // so the .bak name is still free for the obstacle.
    ASSERT_TRUE(store.Save());
    c.place(Sibling(file, c.at), outside);

    LogCapture log;
    store.SetInt("coins", 6);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.lastSaveFailed());
    EXPECT_EQ(log.Count("moved it aside"), 1);
    // Read through a new store, so the 6 comes from the file and not from memory.
    EXPECT_EQ(FilePrefStore(file).GetInt("coins"), 6);
    EXPECT_EQ(ReadBytes(outside), "not a save");
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      // A result of 0 means the name starts with this text, for example prefs.dat.tmp.obstacle-
      // for a blocked temporary name.
      if (name.find(std::string("prefs.dat") + c.at + ".obstacle-") == 0) ++movedAside;
    }
    EXPECT_EQ(movedAside, 1);
    // The next save finds the way clear: no second move.
    store.SetInt("coins", 7);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(log.Count("moved it aside"), 1);
  }
}

// At each step of a save the file is a complete save: the old one until the one rename, then
// the new one; the backup is the old one as soon as it exists.
TEST(FilePrefStore, TheFileIsACompleteSaveAtEveryStepOfASave) {
  // These are static so that the hook below can reach them without capturing anything. Statics
  // outlive the test body, so the list is cleared before use.
  static std::filesystem::path file;
  static std::vector<std::string> seen;
  ScratchFolder folder;
  file = folder / "prefs.dat";
  seen.clear();
  {
    FilePrefStore store(file);
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    // Set after the first save, so it records the second one only. Each note holds the step, the
    // coins in the file and the coins in the backup: -1 means the file did not parse, and a dash
    // means there is no readable backup.
    store.SetSaveStepHook([](const char* step) {
      std::error_code ec;
      Values values;
      std::string error;
      const bool parsed = FilePrefStore::Parse(ReadBytes(file), &values, &error);
      const int coins = parsed ? std::get<int>(values.at("coins")) : -1;
      Values backup;
      const bool hasBackup =
          std::filesystem::exists(Sibling(file, ".bak"), ec) &&
          FilePrefStore::Parse(ReadBytes(Sibling(file, ".bak")), &backup, &error);
      seen.push_back(std::string(step) + " " + std::to_string(coins) + " " +
                     (hasBackup ? std::to_string(std::get<int>(backup.at("coins"))) : "-"));
    });
    store.SetInt("coins", 2);
    ASSERT_TRUE(store.Save());
  }
  // Saving 2 over 1: the file still reads 1 while the temporary file is written and also after the
  // backup is made, so the backup is not made by moving the file away. Only the rename brings the
  // 2.
  EXPECT_EQ(seen, (std::vector<std::string>{"temp written 1 -", "backup made 1 1", "renamed 2 1"}));
}

// Damaged files and moved obstacles are kept, but only the newest few.
TEST(FilePrefStore, OnlyTheNewestPutAsideFilesAreKept) {
  ScratchFolder folder;
  const auto file = folder / "prefs.dat";
  FakeClock clock;
  SetClock(&clock);
  clock.Set(kUnixEpochTicks + 1'800'000'000LL * kTicksPerSecond);
  // Each round writes a new damaged file and opens a store, which moves it aside. Five more rounds
  // than are kept force the oldest ones out.
  for (int i = 0; i < PutAside::kKept + 5; ++i) {
    WriteBytes(file, "damaged " + std::to_string(i));
    FilePrefStore damaged(file);
    EXPECT_EQ(damaged.loadReport().quarantined.size(), 1u);
    // Rounds 0 and 1 fall within one second, so their time stamps are equal and the store needs
    // something more than the stamp to know which is newer.
    clock.AdvanceSeconds(i % 2 == 0 ? 0.2 : 61);  // some in the same second
  }
  SetClock(nullptr);
  std::vector<std::string> kept;
  // The damaged prefs.dat was moved away in the last round too, so the folder should hold nothing
  // but files put aside.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    kept.push_back(ReadBytes(entry.path()));
  }
  // Folder order is unspecified, so both lists are sorted as text, which puts "damaged 10" before
  // "damaged 5" in each.
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> newest;
  // Starts at 5 because rounds 0 to 4 must have been dropped.
  for (int i = 5; i < PutAside::kKept + 5; ++i) newest.push_back("damaged " + std::to_string(i));
  std::sort(newest.begin(), newest.end());
  EXPECT_EQ(kept, newest);
}

// Saves come often (every purchase, every level end); one of values the file already holds
// costs no write, and the backup stays the previous different save.
TEST(FilePrefStore, ASaveOfTheValuesTheFileHoldsWritesNothing) {
  // Static so that the hook can count without a capture, and set to zero because the value
  // outlives a run of the test.
  static int renames;
  renames = 0;
  ScratchFolder folder;
  const auto file = folder / "prefs.dat";
  const auto countRenames = [](const char* step) {
    // The rename is the step that replaces the file, so counting it counts the saves that were
    // really written.
    if (std::string_view(step) == "renamed") ++renames;
  };
  {
    FilePrefStore store(file);
    store.SetSaveStepHook(countRenames);
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 2);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 2);
    ASSERT_TRUE(store.Save());
    // Three saves but two writes: the last one set coins to the 2 it already had.
    EXPECT_EQ(renames, 2);
  }
  {
    FilePrefStore reread(file);  // read back: the same values are on disk
    reread.SetSaveStepHook(countRenames);
    ASSERT_TRUE(reread.Save());
    EXPECT_EQ(renames, 2);
    // Comparing with the remembered values alone would skip this save and leave the player without
    // a file, so the store has to look at the disk too.
    std::filesystem::remove(file);  // gone behind the store's back: written again
    ASSERT_TRUE(reread.Save());
    EXPECT_EQ(renames, 3);
  }
  Values backup;
  std::string error;
  ASSERT_TRUE(FilePrefStore::Parse(ReadBytes(Sibling(file, ".bak")), &backup, &error)) << error;
  // Neither the skipped saves nor the rewrite after the removal touched the backup; in the rewrite
  // there was no old file to back up.
  EXPECT_EQ(std::get<int>(backup.at("coins")), 1);  // the save before the last different one
  EXPECT_EQ(FilePrefStore(file).GetInt("coins"), 2);
}

TEST(FilePrefStore, SaveKeepsThePreviousFileAsBackup) {
  ScratchFolder folder;
  const auto file = folder / "prefs.dat";
  SaveTwice(file);
  Values backup;
  std::string error;
  ASSERT_TRUE(FilePrefStore::Parse(ReadBytes(Sibling(file, ".bak")), &backup, &error)) << error;
  ExpectSameValues(kFirstSave, backup);
  // The temporary store reads the main file, so this also shows that making the backup did not
  // disturb it.
  ExpectSameValues(kSecondSave, FilePrefStore(file).values());
}

TEST(Paths, PersistentDataFolderIsCreatedOnFirstUse) {
  ScratchFolder folder;
  SetPersistentDataPath(folder / "a" / "b");
  EXPECT_EQ(PersistentDataPath(), folder / "a" / "b");
  // Both levels, a and b, have to be created, not just the last one.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
}

TEST(Paths, DefaultsFollowTheEnvironment) {
  ScratchFolder folder;
  ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  ::setenv("MARROWFALL_DATA", (folder / "game-data").c_str(), 1);
  // XDG_DATA_HOME is a folder shared by programs, so the game's own name is added to it, whereas
  // MARROWFALL_DATA is taken as it stands.
  EXPECT_EQ(PersistentDataPath(), folder / "marrowfall");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "marrowfall"));
  EXPECT_EQ(DataRoot(), folder / "game-data");
}

TEST(Paths, DataRootDefaultsToTheFolderNextToTheExecutable) {
  ::unsetenv("MARROWFALL_DATA");
  // On Linux this link points at the running program, so the expected folder does not depend on
  // the directory the test was started from.
  EXPECT_EQ(DataRoot(), std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data");
}

TEST(Paths, ReadTextResourceStaysInsideTheDataRoot) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "data");
  std::filesystem::create_directory(folder / "data" / "levels");
  WriteBytes(folder / "data" / "levels" / "intro.txt", "WAVE 1\n");
  // Exists and is readable, so the refusals below are due to where it lies and not to a failed
  // open.
  WriteBytes(folder / "secret.txt", "outside");
  SetDataRoot(folder / "data");

  EXPECT_EQ(ReadTextResource("levels/intro.txt"), "WAVE 1\n");
  LogCapture log;
  EXPECT_EQ(ReadTextResource("levels/missing.txt"), std::nullopt);
  EXPECT_TRUE(log.Contains("levels/missing.txt"));
  EXPECT_EQ(ReadTextResource("../secret.txt"), std::nullopt);
  // Joining an absolute path to a folder with the / operator drops the folder, so joining alone
  // would not keep this request inside the data root.
  EXPECT_EQ(ReadTextResource((folder / "secret.txt").string()), std::nullopt);
  // A folder is not a text resource, even though its path is inside the root.
  EXPECT_EQ(ReadTextResource("levels"), std::nullopt);
  // One line for each of the four failed reads; the good read came before the capture began.
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST(Paths, ReadTextResourceRefusesAFileLargerThanAnyDataFile) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "data");
  SetDataRoot(folder / "data");
  const std::filesystem::path big = folder / "data" / "big.json";
  WriteBytes(big, "{}");
  std::filesystem::resize_file(big, kMaxTextResourceBytes + 1);  // sparse: costs no disk

  LogCapture log;
  EXPECT_EQ(ReadTextResource("big.json"), std::nullopt);
  EXPECT_TRUE(log.Contains("big.json"));
  // The limit itself is allowed: one byte more was refused above, and exactly this size is read.
  std::filesystem::resize_file(big, kMaxTextResourceBytes);
  EXPECT_TRUE(ReadTextResource("big.json").has_value());
}

}  // namespace
}  // namespace engine
