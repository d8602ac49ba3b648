/*
 * Renames unwanted files to stamped names in their own folder and deletes the oldest of them.
 * `Move` builds a name from the tag and `TimeStamp`; `Prune` recognises such names through
 * `PutAsideEntry`, sorts them by age and removes the surplus. The two share the name format, so a
 * change to the stamp or a new tag must be made on both sides.
 */
#include "engine/storage/put_aside.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/clock.h"

namespace engine {
namespace {

constexpr std::string_view kTags[] = {".corrupt-", ".obstacle-"};

// The local time as the stamp of a put-aside name, e.g. 20261227-154400.
std::string TimeStamp() {
  Ticks ticks = CurrentClock().LocalNow() - kUnixEpochTicks;
  // Division rounds toward zero, so a negative remainder takes one more off: one tick before the
  // epoch becomes second -1, not 0.
  Ticks seconds = ticks / kTicksPerSecond - (ticks % kTicksPerSecond < 0 ? 1 : 0);
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // The ticks are already local time, so the UTC conversion splits them into fields without
  // shifting the zone twice.
  if (::gmtime_r(&t, &tm) == nullptr) return "00000000-000000";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buffer;
}

// A put-aside name of `base` ("prefs.dat", "prefs.dat.tmp" ...): its order is its stamp, then
// its number in that second.
struct Entry {
  std::filesystem::path path;
  std::string stamp;
  long number = 1;
};

// The dot after `base` keeps out names that merely begin alike, such as "prefs.data" for
// "prefs.dat". "prefs.dat.bak.corrupt-20261227-154400-2" gives the stamp 20261227-154400 and the
// number 2.
std::optional<Entry> PutAsideEntry(const std::filesystem::path& path, std::string_view base) {
  const std::string name = path.filename().string();
  if (name.size() <= base.size() || name.compare(0, base.size(), base) != 0 ||
      name[base.size()] != '.')
    return std::nullopt;
  for (std::string_view tag : kTags) {
    const size_t at = name.rfind(tag);
    if (at == std::string::npos || at < base.size()) continue;
    Entry entry{path, name.substr(at + tag.size()), 1};
    // YYYYMMDD-HHMMSS is 15 characters; "-N" follows for a second name in the same second.
    if (entry.stamp.size() < 15) return std::nullopt;
    if (entry.stamp.size() > 16 && entry.stamp[15] == '-') {
      entry.number = std::strtol(entry.stamp.c_str() + 16, nullptr, 10);
    }
    entry.stamp.resize(15);
    return entry;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> PutAside::Move(const std::filesystem::path& path,
                                                    std::string_view tag, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  const std::string base = path.filename().string() + "." + std::string(tag) + "-" + TimeStamp();
  for (int n = 1; n < 1000; ++n) {
    const std::filesystem::path target =
        path.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    std::error_code ec;
    // Looks at the entry itself, so even a dangling link counts as taken. Without this check the
    // rename could replace an earlier put-aside file.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
    std::filesystem::rename(path, target, ec);
    if (ec) {
      *error = ec.message();
      return std::nullopt;
    }
    return target;
  }
  *error = "too many files put aside in the same second";
  return std::nullopt;
}

int PutAside::Prune(const std::filesystem::path& file, int kept) {
  const std::filesystem::path folder =
      file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  const std::string base = file.filename().string();
  std::vector<Entry> entries;
  std::error_code ec;
  // A folder that cannot be opened yields no entries, so the answer is 0.
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    if (auto entry = PutAsideEntry(item.path(), base)) entries.push_back(std::move(*entry));
  }
  if (static_cast<int>(entries.size()) <= kept) return 0;
  // Stamps of fixed width sort by time as text, but the number must be compared as a number, or
  // "-10" would come before "-2".
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
  });
  int removed = 0;
  // Entries are oldest first: with 10 found and 8 kept, indexes 0 and 1 go. The main, temporary
  // and backup names share this one allowance.
  for (size_t i = 0; i + kept < entries.size(); ++i) {
    std::error_code removeError;
    // A moved folder goes with what is in it; a moved link goes, never what it points at.
    std::filesystem::remove_all(entries[i].path, removeError);
    if (removeError) {
      LogWarning("put-aside files: cannot remove " + entries[i].path.string() + ": " +
                 removeError.message());
      continue;
    }
    ++removed;
  }
  return removed;
}

}  // namespace engine
