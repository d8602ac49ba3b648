// The device's language as the platform names it ("English", "ChineseSimplified", "Unknown"...).
// On the desktop it comes from the locale environment (LC_ALL, LC_MESSAGES, LANG); tests
// install their own answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The name of the language of a locale text such as "de_DE.UTF-8", "zh_TW" or "C".
std::string SystemLanguageNameOfLocale(std::string_view locale);

// The current device's language name.
std::string SystemLanguageName();

// Replaces the device query (an empty function restores the locale environment).
void SetSystemLanguageQuery(std::function<std::string()> query);
