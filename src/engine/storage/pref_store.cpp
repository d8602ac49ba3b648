/*
 * Keeps typed preferences in a map and owns the one store that `Prefs` hands out. The getters
 * share `Read`, and the setters change memory only, leaving durability to the store's `Save`.
 * `SetPrefs` swaps the store and gives the old one to the caller.
 */
#include "engine/storage/pref_store.h"

namespace engine {
namespace {

// The stored type must match exactly, with no conversion: after SetInt("a", 1), GetFloat("a",
// 2.0f) answers 2.0.
template <typename T>
T Read(const std::map<std::string, PrefStore::Value>& values, const std::string& key,
       const T& defaultValue) {
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

std::unique_ptr<PrefStore>& Current() {
  static std::unique_ptr<PrefStore> store = std::make_unique<MemoryPrefStore>();
  return store;
}

}  // namespace

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
  return Read(values_, key, defaultValue);
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
  return Read(values_, key, defaultValue);
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read(values_, key, defaultValue);
}

void PrefStore::SetInt(const std::string& key, int value) {
  // Assigning replaces the old value together with its type, so a key holds one type at a time.
  values_[key] = value;
}

void PrefStore::SetFloat(const std::string& key, float value) {
  values_[key] = value;
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
}

bool PrefStore::HasKey(const std::string& key) const {
  return values_.count(key) > 0;
}

void PrefStore::DeleteKey(const std::string& key) {
  values_.erase(key);
}

void PrefStore::DeleteAll() {
  values_.clear();
}

PrefStore& Prefs() {
  return *Current();
}

std::unique_ptr<PrefStore> SetPrefs(std::unique_ptr<PrefStore> store) {
  // The game always has a store to read; installing none falls back to a fresh memory store.
  if (!store) store = std::make_unique<MemoryPrefStore>();
  // The move leaves the current store null until the next line fills it, so nothing may call
  // `Prefs` in between.
  std::unique_ptr<PrefStore> previous = std::move(Current());
  Current() = std::move(store);
  return previous;
}

}  // namespace engine
