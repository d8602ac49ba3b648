// The game's diagnostic log: one plain text line per call, written to standard error.
// Tests capture the lines to check what a step reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one plain line (no prefix, a newline added) to standard error and to every open capture.
void Log(std::string_view line);

// Turns the standard-error copy of the log off or on (headless tools that print results keep
// it on; benchmarks turn it off).
void SetLogEcho(bool echo);

// Collects every line logged while it exists. Captures nest; each sees every line.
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
  friend void Log(std::string_view line);
  std::vector<std::string> lines_;
};

}  // namespace engine
