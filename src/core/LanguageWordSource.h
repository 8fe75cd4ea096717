#pragma once
// Where localised words come from. LocalizeManager reads the game tables unless another
// source is handed to it (a test's own small table).
#include "data/tables/LanguageInfo.h"
#include "data/types/LanguageType.h"

class LanguageWordSource {
public:
    virtual ~LanguageWordSource() = default;
    // The word of that code in that language; null when the table has no such row (and for NONE).
    virtual const LanguageInfo* GetLanguageWord(int id, LanguageType language) const = 0;
};
