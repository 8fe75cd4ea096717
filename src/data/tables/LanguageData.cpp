/*
 * Maps a language to its text and font column names, using the enum's value as an index into two
 * parallel arrays; at() throws std::out_of_range for a value outside them.
 */
#include "data/tables/LanguageData.h"

namespace {

const std::array<std::string, kLanguageCount>& Columns() {
    static const std::array<std::string, kLanguageCount> columns = {
        "KOR", "ENG", "FR", "ES", "DE", "ZH-chs", "RU", "JA", "AR-XA", "VI", "ZH-cht", "IND", "TH", "MY", "PT"};
    return columns;
}

const std::array<std::string, kLanguageCount>& FontColumns() {
    // Built once, on the first call, from Columns(), so both arrays keep the same order: "KOR"
    // gives "KOR_Font".
    static const std::array<std::string, kLanguageCount> columns = [] {
        std::array<std::string, kLanguageCount> out;
        for (size_t k = 0; k < out.size(); ++k) out[k] = Columns()[k] + "_Font";
        return out;
    }();
    return columns;
}

}  // namespace

const std::string& LanguageData::ColumnName(LanguageType language) {
    return Columns().at(static_cast<size_t>(language));
}

const std::string& LanguageData::FontColumnName(LanguageType language) {
    return FontColumns().at(static_cast<size_t>(language));
}
