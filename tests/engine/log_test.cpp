/*
 * Checks which log lines reach standard error at each level and verbosity, and that a LogCapture
 * sees them regardless. Standard error is redirected to a scratch file at descriptor level while
 * one line is logged, then put back.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "scratch_folder.h"

namespace engine {
namespace {

// What one line written at `level` puts on standard error.
std::string StandardErrorOf(LogLevel level, const std::string& line) {
  ScratchFolder folder;
  const auto file = folder / "stderr";
  // Sends anything still buffered to the real standard error before the switch.
  std::fflush(stderr);
  const int saved = ::dup(2);
  std::FILE* sink = std::fopen(file.c_str(), "w");
  ::dup2(::fileno(sink), 2);
  LogAt(level, line);
  // Must come before descriptor 2 is restored, or buffered text would miss the file.
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  std::fclose(sink);
  return ReadBytes(file);
}

TEST(Log, DebugLinesReachTheConsoleOnlyWhenVerboseAndEveryCaptureSeesAll) {
  struct Case {
    LogLevel level;
    bool verbose;
    bool shown;
  };
  const Case cases[] = {
      {LogLevel::DEBUG, false, false},  {LogLevel::DEBUG, true, true},
      {LogLevel::WARNING, false, true}, {LogLevel::WARNING, true, true},
      {LogLevel::ERROR, false, true},   {LogLevel::ERROR, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.level)) + (c.verbose ? " verbose" : ""));
    SetLogVerbose(c.verbose);
    LogCapture capture;
    EXPECT_EQ(StandardErrorOf(c.level, "a line"), c.shown ? "a line\n" : "");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"a line"});
  }
  // The setting outlives the test, so it is turned off for those that follow.
  SetLogVerbose(false);
}

}  // namespace
}  // namespace engine
