// The save under hostile conditions: a process killed at any moment of a save, and damaged
// files of every shape.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/file_pref_store.h"
#include "engine/storage/put_aside.h"
#include "scratch_folder.h"

namespace engine {
namespace {

// Saves ever higher values of "n" until it is killed, telling the parent each value whose save
// has returned.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int writeEnd) {
  FilePrefStore store(file);
  int n = store.GetInt("n", 0);
  for (;;) {
    ++n;
    store.SetInt("n", n);
    // Saves of different sizes, so a cut file is never the same length as a whole one.
    store.SetString("pad", std::string(static_cast<size_t>(n % 97) * 13, 'x'));
    if (!store.Save()) ::_exit(3);
    if (::write(writeEnd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
  }
}

TEST(SaveCrash, AKillAtAnyMomentLeavesTheNewestOrThePreviousCompleteSave) {
  ScratchFolder folder;
  const auto file = folder / "prefs.dat";
  std::mt19937 random(20261227);
  int committed = 0;  // the newest value whose save returned
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveUntilKilled(file, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 6000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;
    int reported = 0;
    while (::read(fds[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported)) {
      committed = reported;
    }
    ::close(fds[0]);

    FilePrefStore next(file);
    const int n = next.GetInt("n", 0);
    // The save in flight may have been renamed into place just before the kill.
    EXPECT_TRUE(n == committed || n == committed + 1)
        << "loaded " << n << " after the save of " << committed << " returned";
    if (committed > 0) {
      EXPECT_TRUE(next.loadReport().source == PrefLoadSource::MAIN) << next.loadReport().message;
    }
    committed = n;
  }
  int putAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++putAside;
  }
  EXPECT_LE(putAside, PutAside::kKept);
  EXPECT_GT(committed, 0);
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

// The body of a save file with its checksum line made to match, so the mutation reaches the
// line reader instead of stopping at the checksum.
std::string Resealed(std::string body) {
  if (!body.empty() && body.back() != '\n') body += '\n';
  char line[32];
  std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(Crc32(body)));
  return body + line;
}

std::string Mutated(const std::string& good, std::mt19937& random) {
  const std::string body = good.substr(0, good.rfind("crc32 "));
  std::string text = random() % 2 ? body : good;
  const auto at = [&](size_t size) { return size == 0 ? 0 : random() % size; };
  static constexpr std::array<char, 12> kAwkward = {'\t', '\n', '\\', 'x', '0',    '-',
                                                    'e',  '.',  'i',  'f', '\x80', '\0'};
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    switch (random() % 6) {
      case 0:  // one byte changed to any value
        if (!text.empty()) text[at(text.size())] = static_cast<char>(random());
        break;
      case 1:  // one byte changed to a character that means something here
        if (!text.empty()) text[at(text.size())] = kAwkward[random() % kAwkward.size()];
        break;
      case 2:  // a byte inserted
        text.insert(at(text.size() + 1), 1, kAwkward[random() % kAwkward.size()]);
        break;
      case 3:  // a stretch removed
        if (!text.empty()) {
          const size_t from = at(text.size());
          text.erase(from, random() % 16);
        }
        break;
      case 4:  // cut short
        text.resize(at(text.size() + 1));
        break;
      case 5: {  // a line repeated
        const size_t from = text.find('\n', at(text.size()));
        if (from != std::string::npos) {
          const size_t end = text.find('\n', from + 1);
          if (end != std::string::npos) text.insert(end + 1, text.substr(from + 1, end - from));
        }
        break;
      }
    }
  }
  return text.size() > body.size() / 2 && random() % 2
             ? Resealed(text.substr(0, text.rfind("crc32 ")))
             : text;
}

TEST(SaveFuzz, EveryDamagedFileIsPutAsideAndTheBackupRead) {
  const std::map<std::string, PrefStore::Value> backupValues = {{"coins", 7}};
  std::map<std::string, PrefStore::Value> values = {
      {"coins", 123456},
      {"medals", -2},
      {"volume", 0.25f},
      {"hash", std::string(32, 'a')},
      {"name", std::string("tab\tand\\back\nline\x01")},
      {"中文", std::string("值")},
      {"maxLifesTime", std::string("638400000000000000")}};
  const std::string good = FilePrefStore::Serialize(values);
  const std::string backup = FilePrefStore::Serialize(backupValues);
  ScratchFolder folder;
  const auto file = folder / "prefs.dat";
  SetLogEcho(false);  // thousands of warnings; the test main turns the echo on again
  std::mt19937 random(17);
  int read = 0, putAside = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string bytes = Mutated(good, random);
    SCOPED_TRACE("mutation " + std::to_string(i));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      std::filesystem::remove_all(entry.path());
    }
    WriteBytes(file, bytes);
    WriteBytes(folder / "prefs.dat.bak", backup);
    std::map<std::string, PrefStore::Value> parsed;
    std::string error;
    const bool readable = FilePrefStore::Parse(bytes, &parsed, &error);
    FilePrefStore store(file);
    if (readable) {
      ++read;
      ASSERT_EQ(store.loadReport().source, PrefLoadSource::MAIN);
      // Writing what was read gives a file that reads back the same.
      const std::string again = FilePrefStore::Serialize(store.values());
      std::map<std::string, PrefStore::Value> reread;
      ASSERT_TRUE(FilePrefStore::Parse(again, &reread, &error)) << error;
      EXPECT_EQ(FilePrefStore::Serialize(reread), again);
    } else {
      ++putAside;
      ASSERT_EQ(store.loadReport().source, PrefLoadSource::BACKUP) << error;
      EXPECT_EQ(store.GetInt("coins"), 7);
      ASSERT_EQ(store.loadReport().quarantined.size(), 1u);
      EXPECT_EQ(ReadBytes(store.loadReport().quarantined[0]), bytes);
      EXPECT_FALSE(error.empty());
    }
  }
  // Both sides were reached: the resealed mutations get past the checksum.
  EXPECT_GT(read, 30);
  EXPECT_GT(putAside, 1000);
}

}  // namespace
}  // namespace engine
