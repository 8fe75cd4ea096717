/*
 * Checks the readings of a time manager: seconds and day numbers of the wall clock, in local time
 * and in UTC, and game clocks that move with the frames. The tests set and advance the world's
 * clock by hand for the first kind and run frames, 60 to the second, for the second. The server
 * clock draws on both, as it moves with frames and also takes in time spent paused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/TimeManager.h"
#include "support/TestWorld.h"

TEST(TimeManagerTest, CountsFromTheEpochInLocalTime) {
    TestWorld t;
    t.clock->SetUtcOffset(9 * 3600);
    t.clock->SetLocal(2019, 1, 1, 0, 0, 30.7);
    auto* tm = TimeManager::instance();
    // The count starts at 2019-01-01 00:00:00 local time, so 30.7 s later reads 30, on day 0.
    EXPECT_EQ(tm->GetCurrentTime(), 30);
    EXPECT_EQ(tm->GetCurrentDay(), 0);
    // 30.7 - 32400 is -32369.3, which becomes -32369; rounding down would give -32370, hence the +
    // 1.
    EXPECT_EQ(tm->GetCurrentTimeUTC(), 30 - 9 * 3600 + 1);  // -32369.3 cut toward zero
    EXPECT_EQ(tm->GetCurrentDayofWeek(), 2);  // 2019-01-01 was a Tuesday
}

TEST(TimeManagerTest, DayNumbersAndMidnightAcrossADateChange) {
    TestWorld t;
    t.clock->SetUtcOffset(-5 * 3600);
    auto* tm = TimeManager::instance();
    t.clock->SetLocal(2026, 12, 25, 23, 59, 59);
    const int day = tm->GetCurrentDay();
    EXPECT_EQ(tm->GetNextDayRemainTime(), 1);
    t.clock->Advance(1);
    EXPECT_EQ(tm->GetCurrentDay(), day + 1);
    // Exactly at midnight a full day remains, not 0.
    EXPECT_EQ(tm->GetNextDayRemainTime(), 86400);
    // Local and UTC days change at their own midnights.
    t.clock->SetLocal(2026, 12, 26, 18, 59, 59);  // 23:59:59 UTC
    const int utcDay = tm->GetCurrentDayUTC();
    t.clock->Advance(1);
    EXPECT_EQ(tm->GetCurrentDayUTC(), utcDay + 1);
    // Local time is now 19:00 on the 26th, still the day reached by the first midnight, so only
    // the UTC number has moved.
    EXPECT_EQ(tm->GetCurrentDay(), day + 1);
}

TEST(TimeManagerTest, GameClocksAndServerClock) {
    TestWorld t;
    auto* tm = TimeManager::instance();
    // Until a server time is set, the server clock gives the local reading.
    EXPECT_EQ(tm->GetServerTime(), tm->GetCurrentTime());
    tm->SetServerTime(1000);
    t.Frames(60);
    EXPECT_NEAR(tm->GetGameTime(), 1.0f, 1e-4);
    EXPECT_NEAR(tm->GetServerTime(), 1001.0, 1e-4);
    t.world.time().SetTimeScale(0);
    t.Frames(60);
    EXPECT_NEAR(tm->GetGameTime(), 2.0f, 1e-4);
    EXPECT_NEAR(tm->GetScaledGameTime(), 1.0f, 1e-4);
    EXPECT_NEAR(tm->GetServerTime(), 1001.0, 1e-4) << "paused time does not move the server clock";
    t.world.SetApplicationPaused(true);
    t.clock->Advance(120);
    t.world.SetApplicationPaused(false);
    // 1001 plus the 120 s spent paused: that gap is added in full even though the time scale is
    // still 0.
    EXPECT_NEAR(tm->GetServerTime(), 1121.0, 1e-4);
    EXPECT_EQ(tm->GetPausedTime(), 120);
}

// Timers take the difference of two readings: seven frames must read the same a few minutes into
// a run as at its start, or how long the lobby ran before a match would change the match.
TEST(TimeManagerTest, TheSameFramesReadTheSameAtAnyPointOfARun) {
    struct Reading {
        double unscaled, scaled;
    };
    std::vector<Reading> readings;
    // At 60 frames a second these are about 0, 247, 293 and 1000 s into a run.
    for (int before : {0, 14819, 17586, 60000}) {
        TestWorld t;
        auto* tm = TimeManager::instance();
        t.Frames(before);
        const double unscaled = tm->GetGameTime();
        const double scaled = tm->GetScaledGameTime();
        t.world.time().SetTimeScale(0.2f);
        t.Frames(7);
        readings.push_back({tm->GetGameTime() - unscaled, tm->GetScaledGameTime() - scaled});
    }
    for (size_t i = 1; i < readings.size(); ++i) {
        // Compared exactly and without a tolerance, because a clock that lost precision as it grew
        // would differ only in the last digits.
        EXPECT_EQ(readings[i].unscaled, readings[0].unscaled) << "reading " << i;
        EXPECT_EQ(readings[i].scaled, readings[0].scaled) << "reading " << i;
    }
}
