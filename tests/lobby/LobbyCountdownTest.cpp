#include "lobby/LobbyCountdown.h"

#include <gtest/gtest.h>

namespace {

TEST(LobbyCountdown, FormatsHoursMinutesSecondsCutTowardZero) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00:00"}, {-3.0f, "00:00:00"}, {0.98f, "00:00:00"}, {1.0f, "00:00:01"},
        {59.99f, "00:00:59"}, {3599.5f, "00:59:59"}, {3661.0f, "01:01:01"}, {360000.0f, "100:00:00"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(lobby::FormatCountdown(s), text) << s;
}

// One second left shows 00:00:01, changes text once when the whole second goes, and ends a
// second later, not on the first tick.
TEST(LobbyCountdown, OneSecondLeftEndsOneSecondLaterAndRedrawsOncePerSecond) {
    lobby::Countdown c;
    c.Start(1.0f);
    EXPECT_EQ(c.Text(), "00:00:01");
    int ticks = 0, changes = 0;
    while (!c.Finished() && ticks < 1000) {
        if (c.Advance(lobby::Countdown::kTick)) ++changes;
        ++ticks;
    }
    EXPECT_EQ(changes, 1);
    EXPECT_GE(ticks, 60);
    EXPECT_LE(ticks, 61);
}

}  // namespace
