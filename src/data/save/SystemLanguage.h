#pragma once
// The display language of a first start, from the desktop's locale: the locale names a system
// language ("Korean", "ChineseSimplified", ...) and that maps to a LanguageType; a system
// language the game has no mapping for shows English.
#include <string>
#include <string_view>

#include "data/types/LanguageType.h"

// "" for no locale, "C" or "POSIX"; "Unknown" for a language without a name here.
std::string SystemLanguageName(std::string_view locale);
LanguageType LanguageTypeOfSystem(std::string_view systemLanguage);
// A locale that names no language at all ("", "C", "POSIX": the default of many servers and
// containers) shows English too.
LanguageType FirstStartLanguage(std::string_view locale);
