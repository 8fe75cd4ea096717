#pragma once
// One word in every language (Table_Language, key ID).
#include <array>
#include <string>

#include "data/tables/LanguageInfo.h"
#include "data/types/LanguageType.h"

class TableRowReader;

struct LanguageData {
    static LanguageData Read(TableRowReader& row);
    // The table's text column of a language, in LanguageType order ("KOR" ... "PT").
    static const std::string& ColumnName(LanguageType language);

    int ID = 0;  // the word code
    std::array<LanguageInfo, kLanguageCount> Data{};
};
