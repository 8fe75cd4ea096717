/*
 * Derives whole seconds and days by subtracting the game epoch from the world's clock, and adds up
 * frame times for the game clocks. Once SetServerTime has given a value, Update advances the
 * server clock and a resume adds the length of the pause; until then GetServerTime falls back to
 * local time.
 */
#include "core/TimeManager.h"

#include <cmath>

namespace {

// Cuts toward zero: half a second before the epoch gives 0, not -1.
int SecondsFromEpoch(double calendarSeconds) {
    return static_cast<int>(std::trunc(calendarSeconds - eng::kGameEpochCalendarSeconds));
}

// Rounds down for negatives too: -1 over 86400 gives -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int TimeManager::GetCurrentTime() const { return SecondsFromEpoch(world().clock().LocalCalendarNow()); }

int TimeManager::GetCurrentTimeUTC() const { return SecondsFromEpoch(world().clock().UtcCalendarNow()); }

int TimeManager::GetCurrentTimeUTC(double unixSeconds) const { return SecondsFromEpoch(unixSeconds); }

int TimeManager::GetCurrentDay() const { return GetCurrentTime() / 86400; }

int TimeManager::GetCurrentDayUTC() const { return GetCurrentTimeUTC() / 86400; }

int TimeManager::GetCurrentDayofWeek() const {
    // 1970-01-01 was a Thursday (4).
    const int64_t days = FloorDiv(static_cast<int64_t>(std::floor(world().clock().LocalCalendarNow())), 86400);
    // 0 is Sunday. Day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday; the added 7 keeps dates before
    // 1970 from giving a negative result.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int TimeManager::GetNextDayRemainTime() const {
    const int t1 = GetCurrentTime();
    const int t2 = SecondsFromEpoch(world().clock().LocalCalendarNow() + 86400.0);
    // At 100 seconds past midnight, t2 - t1 is 86400 and t2 % 86400 is 100, which leaves 86300.
    // Exactly at midnight the result is a full 86400.
    return (t2 - t1) - (t2 % 86400);
}

double TimeManager::GetServerTime() const {
    return setServerTime ? currentServerTime : static_cast<double>(GetCurrentTime());
}

void TimeManager::SetServerTime(double t) {
    setServerTime = true;
    currentServerTime = t;
}

void TimeManager::Update() {
    const auto& time = world().time();
    gameTime += static_cast<double>(time.unscaledDeltaTime());
    scaledGameTime += static_cast<double>(time.deltaTime());
    if (setServerTime) currentServerTime += static_cast<double>(time.deltaTime());
}

void TimeManager::OnApplicationPause(bool paused) {
    if (paused) {
        pauseTime = GetCurrentTime();
    } else {
        pausedTime = GetCurrentTime() - pauseTime;
        if (setServerTime) currentServerTime += pausedTime;
    }
}
