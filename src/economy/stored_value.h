// Reads of the preference store for the economy's stores. A key holding a value of another type
// than the reader expects (a damaged or hand-edited save) is dropped with a log line naming the
// key and read as the default, so a bad value never stops the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

int StoredInt(const std::string& key, int defaultValue);
float StoredFloat(const std::string& key, float defaultValue);
std::string StoredString(const std::string& key, const std::string& defaultValue);

// Logs that the stored value under `key` was dropped: `what` says why.
void LogDroppedValue(const std::string& key, std::string_view what);

// The decimal text of a whole number and back; locale-independent. `ParseInt64` takes the
// whole text or nothing.
std::string DecimalText(std::int64_t value);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// The shortest text that reads back as the same float ("71.42857", "100").
std::string FloatText(float value);
