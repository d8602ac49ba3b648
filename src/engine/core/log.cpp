/*
 * Writes each line to standard error when its level passes, and appends it to the lines of the
 * captures now open. The level functions all go through LogAt, where echo and verbosity gate only
 * the standard-error copy. Captures add themselves to a shared list when built and leave it when
 * destroyed, under the same mutex that LogAt holds.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

// Lines may come from another thread (the sound device opens on one).
std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

bool& Echo() {
  static bool echo = true;
  return echo;
}

bool& Verbose() {
  static bool verbose = false;
  return verbose;
}

}  // namespace

void LogAt(LogLevel level, std::string_view line) {
  std::lock_guard lock(LogMutex());
  if (Echo() && (level != LogLevel::DEBUG || Verbose())) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  for (LogCapture* capture : Captures()) capture->lines_.emplace_back(line);
}

void Log(std::string_view line) {
  LogAt(LogLevel::DEBUG, line);
}

void LogWarning(std::string_view line) {
  LogAt(LogLevel::WARNING, line);
}

void LogError(std::string_view line) {
  LogAt(LogLevel::ERROR, line);
}

void SetLogEcho(bool echo) {
  Echo() = echo;
}

void SetLogVerbose(bool verbose) {
  Verbose() = verbose;
}

LogCapture::LogCapture() {
  std::lock_guard lock(LogMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(LogMutex());
  auto& captures = Captures();
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

}  // namespace engine
