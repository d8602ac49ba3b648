// The choice of the language the game shows. This edition always shows Simplified Chinese
// (CHINESE_2), whatever the device is set to; the first read notes the device's language in
// the log so a report from a player says what their device asked for.
#pragma once

#include "content/language.h"

class Localization_Kelto {
 public:
  Localization_Kelto() = delete;

  // The current language; the first read fixes it (and writes one log line).
  static LANGUAGE language();
  // Forgets the choice, so the next read makes it again as a new process would.
  static void Forget() { _language = LANGUAGE::UNKNOWN; }

 private:
  static inline LANGUAGE _language = LANGUAGE::UNKNOWN;
};
