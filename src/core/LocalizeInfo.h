#pragma once
// One entry of a text localised in place (the boot screen's, before the tables exist).
#include <string>

#include "data/types/LanguageType.h"

struct LocalizeInfo {
    LanguageType type = LanguageType::KOR;
    std::string text;
};
