#include "data/tables/LanguageData.h"

#include "data/tables/TableRowReader.h"

namespace {

const std::array<std::string, kLanguageCount>& Columns() {
    static const std::array<std::string, kLanguageCount> columns = {
        "KOR", "ENG", "FR", "ES", "DE", "ZH-chs", "RU", "JA", "AR-XA", "VI", "ZH-cht", "IND", "TH", "MY", "PT"};
    return columns;
}

const std::array<std::string, kLanguageCount>& FontColumns() {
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

LanguageData LanguageData::Read(TableRowReader& row) {
    LanguageData r;
    r.ID = row.Int("ID");
    for (int k = 0; k < kLanguageCount; ++k) {
        const std::string& column = Columns()[static_cast<size_t>(k)];
        r.Data[static_cast<size_t>(k)].Text = row.Text(column);
        // The font size is optional: an empty or non-integer cell gives 0.
        r.Data[static_cast<size_t>(k)].FontSize = row.OptionalInt(FontColumns()[static_cast<size_t>(k)], 0);
    }
    return r;
}
