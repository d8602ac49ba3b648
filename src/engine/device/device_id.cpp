/*
 * Supplies the install id from a cache that the first call fills, either from the id file or with
 * a newly drawn id that it tries to store. Forgetting clears the cache and leaves the file alone.
 */
#include "engine/device/device_id.h"

#include <optional>
#include <random>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

constexpr size_t kIdLength = 32;

std::optional<std::string>& Cached() {
  static std::optional<std::string> id;
  return id;
}

bool IsId(const std::string& text) {
  if (text.size() != kIdLength) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string NewId() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device device;
  std::string id;
  while (id.size() < kIdLength) {
    std::uint32_t bits = device();
    // Each 32-bit draw gives eight digits, lowest four bits first, so four draws fill the id; 0x1A
    // yields "a1000000".
    for (int i = 0; i < 8 && id.size() < kIdLength; ++i, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

std::string LoadOrMake() {
  const std::filesystem::path file = PersistentDataPath() / "install_id";
  std::error_code ec;
  // The link itself is tested, not its target, so a dangling link counts as existing and its
  // failed read is reported.
  const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
  std::string readError;
  std::string damage;
  if (exists) {
    if (std::optional<std::string> text = ReadWholeFile(file, &readError)) {
      std::string id = *text;
      while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
      if (IsId(id)) return id;
      damage = "is damaged (not 32 hex digits)";
    } else {
      damage = "cannot be read (" + readError + ")";
    }
  }

  std::string id = NewId();
  std::string writeError;
  // Reached when the file is absent or unusable. A failed write still returns the new id, so
  // callers get a valid one; a plain first run logs nothing.
  if (!WriteFileAtomically(file, id + "\n", AtomicWriteOptions{}, &writeError)) {
    LogWarning("install id: cannot store " + file.string() +
               (damage.empty() ? "" : " (it " + damage + ")") + " (" + writeError +
               "); using an id for this run only, it will not persist");
  } else if (!damage.empty()) {
    LogWarning("install id: " + file.string() + " " + damage + "; replaced it with a new id");
  }
  return id;
}

}  // namespace

const std::string& InstallId() {
  if (!Cached()) Cached() = LoadOrMake();
  return *Cached();
}

void ForgetInstallId() {
  Cached().reset();
}

}  // namespace engine
