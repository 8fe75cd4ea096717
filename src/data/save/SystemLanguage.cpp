/*
 * Chooses a display language from a locale text in two table steps: the leading letters give a
 * system language name, and that name gives a LanguageType. FirstStartLanguage joins the two
 * steps. English results both from a locale that names no language and from a name without a
 * mapping.
 */
#include "data/save/SystemLanguage.h"

#include <array>
#include <cctype>
#include <utility>

std::string SystemLanguageName(std::string_view locale) {
    std::string lang, rest;
    size_t i = 0;
    // The cast to unsigned char is needed because isalpha is undefined for negative values other
    // than EOF.
    for (; i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])); ++i)
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    // The rest stops before an encoding or modifier: "zh_TW.UTF-8" gives lang "zh" and rest "_TW".
    // The separator stays in rest, which is why the Chinese test searches it instead of comparing
    // it whole.
    for (; i < locale.size() && locale[i] != '.' && locale[i] != '@'; ++i)
        rest += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    if (lang.empty() || lang == "c" || lang == "posix") return {};
    if (lang == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional characters.
        for (const char* traditional : {"TW", "HK", "MO", "HANT"})
            if (rest.find(traditional) != std::string::npos) return "Chinese";
        return "ChineseSimplified";
    }
    static const std::array<std::pair<const char*, const char*>, 16> names{{
        {"ko", "Korean"}, {"en", "English"}, {"fr", "French"}, {"es", "Spanish"}, {"de", "German"},
        {"ru", "Russian"}, {"ja", "Japanese"}, {"ar", "Arabic"}, {"vi", "Vietnamese"}, {"th", "Thai"},
        {"id", "Indonesian"}, {"my", "Burmese"}, {"pt", "Portuguese"}, {"it", "Italian"}, {"nl", "Dutch"},
        {"pl", "Polish"},
    }};
    // The whole letter run must match, so "kok_IN" does not pass for "ko" and yields "Unknown".
    for (const auto& [code, name] : names)
        if (lang == code) return name;
    return "Unknown";
}

LanguageType LanguageTypeOfSystem(std::string_view systemLanguage) {
    static const std::array<std::pair<const char*, LanguageType>, 11> map{{
        {"Korean", LanguageType::KOR}, {"English", LanguageType::ENG}, {"French", LanguageType::FR},
        {"Spanish", LanguageType::ES}, {"German", LanguageType::DE}, {"Chinese", LanguageType::ZH_cht},
        {"ChineseSimplified", LanguageType::ZH_chs}, {"Russian", LanguageType::RU}, {"Japanese", LanguageType::JA},
        {"Arabic", LanguageType::AR_XA}, {"Vietnamese", LanguageType::VI},
    }};
    for (const auto& [name, type] : map)
        if (systemLanguage == name) return type;
    // Names such as "Thai" or "Dutch", which have no entry in the map, end here together with
    // "Unknown".
    return LanguageType::ENG;
}

LanguageType FirstStartLanguage(std::string_view locale) {
    const std::string name = SystemLanguageName(locale);
    return name.empty() ? LanguageType::ENG : LanguageTypeOfSystem(name);
}
