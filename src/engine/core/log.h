// The game's diagnostic log: one plain text line per call.
//
// A line has a level. Debug lines (`Log`) tell what the game is doing and reach standard error
// only with --verbose; warnings (`LogWarning`: something was wrong and was handled, such as a
// damaged save moved aside) and errors (`LogError`: something the player loses or must mend,
// such as a save that failed) always do. Tests capture every line, whatever its level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : int { DEBUG, WARNING, ERROR };

// Writes one plain line (no prefix, a newline added) to every open capture, and to standard
// error when its level is shown there.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void LogAt(LogLevel level, std::string_view line);

// Turns the standard-error copy of the log off or on (headless tools that print results keep
// it on; benchmarks turn it off).
void SetLogEcho(bool echo);
// Shows the debug lines on standard error too (--verbose); off by default.
void SetLogVerbose(bool verbose);

// Collects every line logged while it exists, of every level. Captures nest; each sees every
// line.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // True when some captured line contains `text`.
  bool Contains(std::string_view text) const;
  // How many captured lines contain `text`.
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void LogAt(LogLevel level, std::string_view line);
  std::vector<std::string> lines_;
};

}  // namespace engine
