#include <gtest/gtest.h>

#include "data/save/SystemLanguage.h"
#include "data/save/UserDataManager.h"
#include "support/LocaleEnv.h"
#include "support/TestWorld.h"

TEST(SystemLanguage, LocalesGoThroughTheSystemLanguageMap) {
    struct Case {
        const char* locale;
        LanguageType language;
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
        // No language named at all (servers, containers): English too.
        {"", LanguageType::ENG}, {"C", LanguageType::ENG}, {"C.UTF-8", LanguageType::ENG}, {"POSIX", LanguageType::ENG},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstStartLanguage(c.locale), c.language) << c.locale;
}

// A new player's stored settings take the desktop's language, also where the locale names none.
TEST(SystemLanguage, ANewPlayerStartsInTheDesktopsLanguage) {
    struct Case {
        const char* locale;  // null: none set
        LanguageType language;
    };
    for (const Case& c : {Case{"C.UTF-8", LanguageType::ENG}, Case{"C", LanguageType::ENG},
                          Case{"POSIX", LanguageType::ENG}, Case{nullptr, LanguageType::ENG},
                          Case{"ko_KR.UTF-8", LanguageType::KOR}}) {
        SCOPED_TRACE(c.locale ? c.locale : "(unset)");
        LocaleEnv locale(c.locale);
        TestWorld t;
        UserDataManager* data = UserDataManager::instance();
        data->Load();
        EXPECT_EQ(data->GetLanguageType(), static_cast<int>(c.language));
        data->Load();  // the stored settings, read back
        EXPECT_EQ(data->GetLanguageType(), static_cast<int>(c.language));
    }
}
