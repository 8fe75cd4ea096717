#pragma once
// Every port of the game in one set, as GameWiring installs it: the battle's (BattlePorts) and
// the saved data's (the achievement reporter, the country lookup). A later subsystem that owns
// ports adds its set here, and GameWiring installs it with the others.
#include "battle/ports/BattlePorts.h"

class AchievementReporter;
class CountryLookup;

struct GamePorts {
    BattlePorts battle;
    AchievementReporter* achievements = nullptr;
    CountryLookup* countryLookup = nullptr;
};
