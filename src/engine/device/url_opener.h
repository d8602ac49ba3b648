// Opening a web page in the player's browser. Only http and https links are opened: anything
// else (a file, a program, a link with spaces or control characters) is refused and logged, so
// that a link read from a settings file can never start something on the machine. The window
// installs the real opener; headless runs and tests keep the one that records and refuses.
#pragma once

#include <functional>
#include <string>

namespace engine {

class UrlOpener {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // Opens `url`; false when it is refused or the platform could not open it.
  static bool Open(const std::string& url);
  // Whether `url` is one the game may open: http:// or https://, no blanks or control bytes.
  static bool IsSafe(const std::string& url);
  // The platform's opener (none: links are only logged).
  static void Install(Opener opener);
  // The last link asked for (opened or not), for tests; empty when none.
  static const std::string& lastUrl();
  static void Reset();

 private:
  static inline Opener opener_;
  static inline std::string last_;
};

}  // namespace engine
