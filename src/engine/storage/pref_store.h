// The key/value preference store that holds the player's saved state.
//
// Values are typed (int, float, string); a read of a missing key, or of a key stored with
// another type, answers the default. Every change is readable at once; `Save` makes the
// current map durable. The memory form serves tests; the file form (file_pref_store.h)
// writes the whole map atomically and survives damaged files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class PrefStore {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~PrefStore() = default;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Makes the current values durable. False when that failed; what was saved before is kept.
  virtual bool Save() = 0;
  // True when the last `Save` failed: the values in memory are newer than what is stored.
  virtual bool lastSaveFailed() const { return false; }

  const std::map<std::string, Value>& values() const { return values_; }

 protected:
  std::map<std::string, Value> values_;
};

// Keeps the values in memory only; `Save` always succeeds.
class MemoryPrefStore final : public PrefStore {
 public:
  bool Save() override { return true; }
};

// The store the game reads and writes. A memory store until `SetPrefs` installs another.
PrefStore& Prefs();
// Installs `store` as the current store and answers the previous one.
std::unique_ptr<PrefStore> SetPrefs(std::unique_ptr<PrefStore> store);

}  // namespace engine
