#pragma once
// Every clock of the game: frame-time accumulators, whole seconds and days since
// 2019-01-01 00:00 (local and UTC), time to the next local midnight, the league server clock.
#include "core/SceneSingleton.h"

class TimeManager : public SceneSingleton<TimeManager> {
public:
    // Seconds of frames since the game began, unscaled and scaled. Doubles, so the difference of
    // two readings is exact: a timer counts the same frames an hour into a run as at its start.
    double GetGameTime() const { return gameTime; }
    double GetScaledGameTime() const { return scaledGameTime; }
    double GetPausedTime() const { return pausedTime; }

    int GetCurrentTime() const;
    int GetCurrentTimeUTC() const;
    int GetCurrentTimeUTC(double unixSeconds) const;
    int GetCurrentDay() const;
    int GetCurrentDayUTC() const;
    int GetCurrentDayofWeek() const;
    int GetNextDayRemainTime() const;

    double GetServerTime() const;
    void SetServerTime(double t);

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    double gameTime = 0;
    double scaledGameTime = 0;
    double pauseTime = 0;
    double pausedTime = 0;
    bool setServerTime = false;
    double currentServerTime = 0;
};
