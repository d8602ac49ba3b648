/*
 * Names the device's language from an installed query or, without one, from the locale variables,
 * whose text is cut into a language code and a remainder.
 */
#include "content/system_language.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<std::string()>& Query() {
  static std::function<std::string()> query;
  return query;
}

std::string FromEnvironment() {
  // The first variable that is set and not empty decides, even when its locale maps to "Unknown".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return SystemLanguageNameOfLocale(value);
  }
  return "Unknown";
}

}  // namespace

std::string SystemLanguageNameOfLocale(std::string_view locale) {
  // "de_DE.UTF-8" splits into "de" and "_DE.UTF-8". "C" has no separator, so it is taken whole and
  // the rest is empty.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
  const std::string_view rest = locale.substr(language.size());
  struct Entry {
    std::string_view code, name;
  };
  static constexpr Entry kNames[] = {
      {"en", "English"}, {"de", "German"},  {"fr", "French"}, {"es", "Spanish"},
      {"it", "Italian"}, {"ru", "Russian"}, {"ko", "Korean"}, {"ja", "Japanese"},
  };
  if (language == "zh") {
    // The region or script decides: "zh_TW" is traditional, a bare "zh" simplified.
    const bool traditional = rest.find("TW") != std::string_view::npos ||
                             rest.find("HK") != std::string_view::npos ||
                             rest.find("Hant") != std::string_view::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const Entry& e : kNames)
    if (e.code == language) return std::string(e.name);
  return "Unknown";
}

std::string SystemLanguageName() {
  return Query() ? Query()() : FromEnvironment();
}

void SetSystemLanguageQuery(std::function<std::string()> query) {
  Query() = std::move(query);
}
