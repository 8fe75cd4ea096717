#pragma once
// One word in every language (a row of Table_Language, key ID), as a table made in code gives it.
#include <array>
#include <string>

#include "data/tables/LanguageInfo.h"
#include "data/types/LanguageType.h"

struct LanguageData {
    // The table's text column of a language, in LanguageType order ("KOR" ... "PT"), and the
    // column of its font sizes ("KOR_Font" ...).
    static const std::string& ColumnName(LanguageType language);
    static const std::string& FontColumnName(LanguageType language);

    int ID = 0;  // the word code
    std::array<LanguageInfo, kLanguageCount> Data{};
};
