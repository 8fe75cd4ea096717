#pragma once
// Where localised words come from: the game tables implement this and start-up hands it to
// LocalizeManager::SetWordSource.
#include "core/LanguageInfo.h"
#include "core/LanguageType.h"

class LanguageWordSource {
public:
    virtual ~LanguageWordSource() = default;
    // The word of that code in that language; null when the table has no such row (and for NONE).
    virtual const LanguageInfo* GetLanguageWord(int id, LanguageType language) const = 0;
};
