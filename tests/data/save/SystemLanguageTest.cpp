#include <gtest/gtest.h>

#include "data/save/SystemLanguage.h"

TEST(SystemLanguage, LocalesGoThroughTheSystemLanguageMap) {
    struct Case {
        const char* locale;
        std::optional<LanguageType> language;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", LanguageType::KOR}, {"en_GB.UTF-8", LanguageType::ENG},
        {"fr_CA", LanguageType::FR},        {"es_ES.UTF-8@euro", LanguageType::ES},
        {"de", LanguageType::DE},           {"zh_CN.UTF-8", LanguageType::ZH_chs},
        {"zh", LanguageType::ZH_chs},       {"zh_TW.UTF-8", LanguageType::ZH_cht},
        {"zh_HK", LanguageType::ZH_cht},    {"ru_RU.KOI8-R", LanguageType::RU},
        {"ja_JP.eucJP", LanguageType::JA},  {"ar_EG.UTF-8", LanguageType::AR_XA},
        {"vi_VN", LanguageType::VI},
        // Languages the map has no entry for show English.
        {"th_TH.UTF-8", LanguageType::ENG}, {"pt_BR", LanguageType::ENG},
        {"sw_KE", LanguageType::ENG},
        // No language named at all: the new player's default stays.
        {"", std::nullopt}, {"C", std::nullopt}, {"C.UTF-8", std::nullopt}, {"POSIX", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstStartLanguage(c.locale), c.language) << c.locale;
}
