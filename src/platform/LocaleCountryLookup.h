#pragma once
// The desktop's stand-in for the phone's IP-based country lookup: the territory of the user's
// locale ("US" of "en_US.UTF-8"); none (so "QZ") when the locale names no territory.
#include "data/save/CountryCode.h"

class LocaleCountryLookup final : public CountryLookup {
public:
    std::string LookUp() override;
};
