#pragma once
// What the desktop tells of its system: the operating-system description and the language.
#include <string>
#include <string_view>

namespace eng {

class SystemInfo {
public:
    // "Linux 6.1.0-18-amd64", say.
    static std::string OsDescription();
    // The two-letter code of the user's language ("ko", "en"), from the locale settings.
    static std::string LanguageCode();
    // The locale the user's messages are in ("ko_KR.UTF-8", "zh_TW"): the first of LC_ALL,
    // LC_MESSAGES and LANG that is set; "" when none is.
    static std::string Locale();
    // The territory the locale names ("US" of "en_US.UTF-8"), as written there; "" when it
    // names none ("C.UTF-8", "de", no locale at all).
    static std::string Territory();
    static std::string TerritoryOf(std::string_view locale);
};

}  // namespace eng
