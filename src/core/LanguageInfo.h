#pragma once
// One localised text with its font size (0 when the table gives none).
#include <string>

struct LanguageInfo {
    std::string Text;
    int FontSize = 0;
};
