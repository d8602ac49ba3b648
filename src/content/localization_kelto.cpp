/*
 * The choice is made lazily: UNKNOWN marks "not chosen yet", so the log line appears once per
 * choice.
 */
#include "content/localization_kelto.h"

#include <string>

#include "content/system_language.h"
#include "engine/core/log.h"

LANGUAGE Localization_Kelto::language() {
  if (_language == LANGUAGE::UNKNOWN) {
    _language = LANGUAGE::CHINESE_2;
    engine::Log(SystemLanguageName() + " > " + std::string(EnumName(_language)));
  }
  return _language;
}
