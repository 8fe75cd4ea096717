#pragma once
// Where the saved data tells the phone platform's game services that an achievement was reached.
// The game-services client implements it; GameWiring installs it with UserDataManager at
// start-up (a stand-in until that client exists).
#include <string>

class AchievementReporter {
public:
    virtual ~AchievementReporter() = default;
    // Reports full progress of the achievement with this game-services key.
    virtual void SetAchievemntGame(const std::string& key) = 0;
};
