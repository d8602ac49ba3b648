/*
 * Reads typed values from the preference store, falling back to the caller's default, and converts
 * numbers to and from text. The Stored functions share one typed lookup, which logs a value of the
 * wrong type but leaves it in the store.
 */
#include "economy/stored_value.h"

#include <charconv>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/pref_store.h"

namespace {

// The stored value under `key` when it holds a T; none when absent (no log) or of another type
// (logged).
template <class T>
const T* Typed(const std::string& key, std::string_view typeName) {
  const auto& values = engine::Prefs().values();
  auto it = values.find(key);
  if (it == values.end()) return nullptr;
  // The type must match exactly: a whole number stored under a key read by StoredFloat is not
  // converted but logged, and the default is used.
  if (const T* value = std::get_if<T>(&it->second)) return value;
  LogDroppedValue(key, std::string("it is not ") + std::string(typeName));
  return nullptr;
}

}  // namespace

void LogDroppedValue(const std::string& key, std::string_view what) {
  engine::LogWarning("saved value \"" + key + "\" dropped (" + std::string(what) +
                     "); the default is used");
}

int StoredInt(const std::string& key, int defaultValue) {
  const int* value = Typed<int>(key, "a whole number");
  return value ? *value : defaultValue;
}

float StoredFloat(const std::string& key, float defaultValue) {
  const float* value = Typed<float>(key, "a number");
  return value ? *value : defaultValue;
}

std::string StoredString(const std::string& key, const std::string& defaultValue) {
  const std::string* value = Typed<std::string>(key, "a text");
  return value ? *value : defaultValue;
}

std::string DecimalText(std::int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
  // of room.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  std::int64_t value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12x", an empty text and a value beyond 64 bits all give
  // none.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Without a precision, to_chars writes the shortest text that reads back as the same float.
std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
