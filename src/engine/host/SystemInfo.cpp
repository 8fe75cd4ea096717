/*
 * Reads the system name and the locale variables anew on each call, caching nothing.
 */
#include "engine/host/SystemInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

namespace eng {

std::string SystemInfo::OsDescription() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

std::string SystemInfo::LanguageCode() {
    // The same order as in Locale, where a variable set to an empty string counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string code;
        // Stops at the first character that is not a letter, or after three letters: "ko_KR.UTF-8"
        // gives "ko".
        for (const char* c = v; *c && std::isalpha(static_cast<unsigned char>(*c)) && code.size() < 3; ++c)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        return code;
    }
    return "en";
}

std::string SystemInfo::Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

std::string SystemInfo::Territory() { return TerritoryOf(Locale()); }

// language[_territory][.codeset][@modifier]
std::string SystemInfo::TerritoryOf(std::string_view locale) {
    // The codeset and modifier go first, so an underscore in them is not taken for the
    // territory's. For "en_US.UTF-8" end is 5, name is "en_US", cut is 2 and the result is "US".
    // With neither mark, end is npos and the whole string is kept.
    const size_t end = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, end);
    const size_t cut = name.find('_');
    return cut == std::string_view::npos ? std::string() : std::string(name.substr(cut + 1));
}

}  // namespace eng
