#include <gtest/gtest.h>

#include <string>

#include "data/tables/TableManager.h"
#include "engine/render/TextFonts.h"
#include "flow/GameComponents.h"
#include "support/TestWorld.h"

// Every word of every language has each of its glyphs in the fonts drawn for that language
// (its own faces, then the fallbacks), so no player sees an empty box.
TEST(LanguageGlyphs, EveryWordOfEveryLanguageHasEveryGlyph) {
    TestWorld t;
    RegisterGameComponents();
    TableManager::instance()->LoadGameTable(nullptr);
    const auto* tables = TableManager::instance();
    const auto& words = tables->LanguageList;
    ASSERT_GT(words.size(), 0u);
    for (int k = 0; k < kLanguageCount; ++k) {
        const auto language = static_cast<LanguageType>(k);
        const std::string& column = LanguageData::ColumnName(language);
        ASSERT_FALSE(eng::TextFonts::Chain(column).empty()) << column;
        for (const auto& [id, row] : words) {
            const std::u32string missing = eng::TextFonts::MissingGlyphs(column, tables->GetLanguageWord(id, language)->Text);
            std::string shown;
            for (char32_t c : missing) shown += fmt::format(" U+{:04X}", static_cast<unsigned>(c));
            EXPECT_TRUE(missing.empty()) << column << " word " << id << " lacks" << shown;
        }
    }
}

// The languages written in scripts DejaVu Sans lacks are drawn with faces of their own first.
TEST(LanguageGlyphs, CjkThaiMyanmarAndArabicHaveFacesOfTheirOwn) {
    for (const char* column : {"KOR", "ZH-chs", "JA", "AR-XA", "ZH-cht", "TH", "MY"}) {
        const auto& own = eng::TextFonts::Chain(column);
        ASSERT_FALSE(own.empty()) << column;
        EXPECT_EQ(own.front().path.find("DejaVu"), std::string::npos) << column;
    }
    EXPECT_NE(eng::TextFonts::Chain("ENG").front().path.find("DejaVuSans"), std::string::npos);
}
