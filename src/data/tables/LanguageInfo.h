#pragma once
// One word in one language.
#include <string>

struct LanguageInfo {
    std::string Text;
    int FontSize = 0;  // 0 when the table gives none
};
